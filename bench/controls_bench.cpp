// Costs of the standard controls: one typed character into an edit whose change notification
// reaches its dialog (target 20 us, the paint that follows excluded), and a full paint of the
// control gallery, 456 x 288 pixels with about 30 controls (target 1 ms); a double click on a long
// word (linear in its length).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/screen/Screen.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/WinApi.h"
// The bench targets link the platform only, so the gallery's template comes in as source.
#include "tests/support/Gallery.cpp"

namespace {

int g_changes = 0;

LRESULT CountChanges(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COMMAND && HIWORD(wp) == EN_CHANGE) {
        ++g_changes;
        return TRUE;
    }
    return GalleryDialogProc(dlg, msg, wp, lp);
}

HWND OpenGallery() {
    plat::Screen::instance().reset();
    DialogTemplate t = GalleryTemplate();
    t.style |= WS_VISIBLE;
    HWND dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, CountChanges, 0);
    plat::PumpPending();
    return dlg;
}

// The edit's own work for a key: insert, measure, scroll, invalidate, EN_UPDATE and EN_CHANGE.
void TypedCharacter(benchmark::State& state) {
    HWND dlg = OpenGallery();
    HWND edit = GetDlgItem(dlg, kGalleryEdit);
    SetFocus(edit);
    SetWindowTextA(edit, "");
    g_changes = 0;
    int length = 0;
    for (auto _ : state) {
        // Every 40 characters the whole text is selected, so the next key replaces it.
        if (++length == 40) {
            SendMessageA(edit, EM_SETSEL, 0, -1);
            length = 0;
        }
        SendMessageA(edit, WM_CHAR, length % 3 == 0 ? 0xD6D0 : '0' + length % 10, 0);
    }
    if (g_changes < static_cast<int>(state.iterations()))
        state.SkipWithError("EN_CHANGE did not reach the dialog");
    plat::Screen::instance().reset();
}
BENCHMARK(TypedCharacter);

// The same key through the screen's input queue and the dialog manager, with the paint after it.
void TypedCharacterWithPaint(benchmark::State& state) {
    HWND dlg = OpenGallery();
    HWND edit = GetDlgItem(dlg, kGalleryEdit);
    SetFocus(edit);
    SetWindowTextA(edit, "");
    plat::PumpPending();
    int length = 0;
    for (auto _ : state) {
        if (++length == 40) {
            SendMessageA(edit, EM_SETSEL, 0, -1);
            length = 0;
        }
        plat::Screen::instance().character('0' + length % 10);
        plat::PumpPending();
    }
    plat::Screen::instance().reset();
}
BENCHMARK(TypedCharacterWithPaint);

void GalleryFullPaint(benchmark::State& state) {
    HWND dlg = OpenGallery();
    for (auto _ : state) {
        RedrawWindow(dlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        plat::PumpPending();
    }
    plat::Screen::instance().reset();
}
BENCHMARK(GalleryFullPaint);

}  // namespace

// A double click selects the word under the pointer: linear in the word's length. The word is
// Chinese and ASCII mixed, so every step meets GBK pairs.
void DoubleClickLongWord(benchmark::State& state) {
    HWND dlg = OpenGallery();
    HWND edit = GetDlgItem(dlg, kGalleryEdit);
    std::string word;
    while (word.size() < static_cast<size_t>(state.range(0)))
        word += "地图x";
    SetWindowTextA(edit, ("a " + word + " b").c_str());
    RECT client;
    GetClientRect(edit, &client);
    LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    for (auto _ : state) {
        SendMessageA(edit, WM_LBUTTONDBLCLK, MK_LBUTTON, middle);
        SendMessageA(edit, WM_LBUTTONUP, 0, middle);
    }
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (end - start != word.size()) state.SkipWithError("the double click did not select the word");
    state.SetComplexityN(state.range(0));
    plat::Screen::instance().reset();
}
BENCHMARK(DoubleClickLongWord)->RangeMultiplier(2)->Range(2500, 40000)->Complexity();
