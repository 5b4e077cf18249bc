/*
 * Keeps the module state in a function-local static, built on first use, which the other functions
 * here reach through AfxGetModuleState().
 */
#include "platform/afx/ModuleState.h"

AFX_MODULE_STATE* AfxGetModuleState() {
    static AFX_MODULE_STATE state;
    return &state;
}

void AfxWinInit(HINSTANCE instance) {
    AFX_MODULE_STATE* state = AfxGetModuleState();
    state->m_hCurrentInstanceHandle = instance;
    state->m_hCurrentResourceHandle = instance;
}

HINSTANCE AfxGetInstanceHandle() {
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle() {
    AFX_MODULE_STATE* state = AfxGetModuleState();
    // A null resource handle falls back to the program's module, so AfxSetResourceHandle(nullptr)
    // ends a switch.
    return state->m_hCurrentResourceHandle ? state->m_hCurrentResourceHandle
                                           : state->m_hCurrentInstanceHandle;
}

void AfxSetResourceHandle(HINSTANCE resources) {
    AfxGetModuleState()->m_hCurrentResourceHandle = resources;
}
