/* Edge coverage for AFL++ from GCC's -fsanitize-coverage=trace-pc: every basic block calls
 * __sanitizer_cov_trace_pc, which hashes its return address into a block id and counts the edge
 * from the previous block in AFL++'s map, as AFL's classic instrumentation does. The comparisons
 * GCC reports with trace-cmp go to AFL++'s runtime itself, which logs them for its CMPLOG stage.
 *
 * This stands in for AFL++'s GCC plugin (afl-g++-fast), which Debian's package builds against
 * another build of GCC 12 and which that GCC refuses to load. */
#include <stdint.h>

extern uint8_t* __afl_area_ptr;

enum { kMapBits = 16 }; /* AFL++'s default map of 64 kB */

static __thread uintptr_t previous_block;

void __sanitizer_cov_trace_pc(void) {
    uintptr_t pc = (uintptr_t)__builtin_return_address(0);
    uintptr_t block = ((pc ^ (pc >> kMapBits)) * 0x9E3779B1u >> 8) & ((1u << kMapBits) - 1);
    __afl_area_ptr[block ^ previous_block]++;
    previous_block = block >> 1;
}

/* GCC also reports comparisons of floating-point values, which AFL++'s runtime does not take. */
void __sanitizer_cov_trace_cmpf(float a, float b) {
    (void)a;
    (void)b;
}
void __sanitizer_cov_trace_cmpd(double a, double b) {
    (void)a;
    (void)b;
}
