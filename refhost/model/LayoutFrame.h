// A frame placed on the layout page: its rectangle, validity, border and background, and the
// element it holds (it owns it). The paper frame is a frame without element.
#pragma once

#include <memory>

#include "host/LayoutModel.h"
#include "refhost/model/ComObject.h"

namespace refhost {

class Element;

struct FrameState {
    D_RECT rect{};
    short valid = 1;
    bool showBorder = false;
    bool showBackground = false;
    LINSTYLE_INFOstruct borderLine{};
    PATTERN_INFOstruct background{};
};

class LayoutFrame final : public ComObject<ILayoutFrame> {
public:
    LayoutFrame(std::string name, LONG key, std::unique_ptr<Element> element, const FrameState& state);
    ~LayoutFrame() override;

    LONG key() const { return key_; }
    Element* element() const { return element_.get(); }
    const FrameState& state() const { return state_; }
    FrameState& state() { return state_; }

    HRESULT GetKey(LONG* key) override;
    HRESULT GetFramedElement(ICartoElement** element) override;
    HRESULT GetFrameRect(D_RECT* rect, short* valid) override;
    // Refuses (and logs the refusal of) a rectangle that is not finite or has min > max: such a
    // rectangle could not be drawn or saved.
    HRESULT SetFrameRect(double xmin, double ymin, double xmax, double ymax) override;
    HRESULT GetShowBorder(BOOL* shown) override;
    HRESULT SetShowBorder(BOOL shown) override;
    HRESULT GetShowBackground(BOOL* shown) override;
    HRESULT SetShowBackground(BOOL shown) override;
    HRESULT GetBorderLine(LINSTYLE_INFOstruct* line) override;
    HRESULT SetBorderLine(const LINSTYLE_INFOstruct* line) override;
    HRESULT GetBackground(PATTERN_INFOstruct* fill) override;
    HRESULT SetBackground(const PATTERN_INFOstruct* fill) override;

private:
    LONG key_;
    std::unique_ptr<Element> element_;
    FrameState state_;
};

// Why a rectangle cannot be a frame or extent: "" when it can.
std::string RectProblem(const D_RECT& rect);

}  // namespace refhost
