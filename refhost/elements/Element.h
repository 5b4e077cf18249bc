// An element of the layout page. Every element answers ICartoElement and IElementFrame; each kind
// adds the interfaces of its kind (ElementImpl's list) and no others.
#pragma once

#include <string>

#include "host/Elements.h"
#include "refhost/model/ComObject.h"
#include "refhost/services/CallLog.h"

namespace refhost {

class LayoutFrame;

// Holds the state common to all kinds. Key, kind and name are fixed at construction; the border
// flag and the frame can change.
class Element {
public:
    Element(LONG key, LONG kind, std::string name) : key_(key), kind_(kind), name_(std::move(name)) {}
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    LONG key() const { return key_; }
    LONG kind() const { return kind_; }
    const std::string& name() const { return name_; }  // UTF-8; may be empty
    bool borderVisible() const { return borderVisible_; }
    void setBorderVisible(bool visible) { borderVisible_ = visible; }
    LayoutFrame* frame() const { return frame_; }
    void setFrame(LayoutFrame* frame) { frame_ = frame; }

    // The element's own extent on the page, computed from its body.
    virtual D_RECT extent() = 0;
    virtual ICartoElement* carto() = 0;
    virtual HostObject& object() = 0;
    // A successful QueryInterface adds a reference, which is given back at once, so the count ends
    // where it began; p is only a place for the result.
    bool answers(const IID& iid) {
        void* p = nullptr;
        if (carto()->QueryInterface(iid, &p) != S_OK) return false;
        carto()->Release();
        return true;
    }

private:
    LONG key_;
    LONG kind_;
    std::string name_;
    bool borderVisible_ = false;
    // Not owned: the destructor leaves it alone, and it is null until setFrame is called.
    LayoutFrame* frame_ = nullptr;
};

std::string KindName(LONG kind);

// Joins the plain data of Element with the COM side; an empty list of kind interfaces leaves just
// the two common ones.
template <class... KindInterfaces>
class ElementImpl : public Element, public ComObject<ICartoElement, IElementFrame, KindInterfaces...> {
public:
    ElementImpl(LONG key, LONG kind, std::string name)
        : Element(key, kind, std::move(name)),
          ComObject<ICartoElement, IElementFrame, KindInterfaces...>("element " + std::to_string(key) + " (" +
                                                                     KindName(kind) + ")") {}

    HRESULT GetElementRect(D_RECT* rect) override {
        if (rect == nullptr) return E_POINTER;
        *rect = extent();
        return S_OK;
    }
    // The parameter hides the method of the same name, hence the call through this.
    HRESULT GetKey(LONG* key) override {
        if (key == nullptr) return E_POINTER;
        *key = this->key();
        return S_OK;
    }
    HRESULT GetKind(LONG* kind) override {
        if (kind == nullptr) return E_POINTER;
        *kind = this->kind();
        return S_OK;
    }
    // The flag becomes true for any nonzero value, but the log keeps the number as passed: 2 is
    // logged as 2.
    HRESULT SetBorderVisible(BOOL visible) override {
        setBorderVisible(visible != 0);
        CallLog::instance().append("SetBorderVisible", {{"key", this->key()}, {"visible", visible}});
        return S_OK;
    }

    ICartoElement* carto() override { return this->template as<ICartoElement>(); }
    HostObject& object() override { return *this; }
};

// Fills a body out-parameter.
template <class Body>
HRESULT GiveBody(Body* body, Body** out) {
    // Hands out the address of the body itself, not a copy: ownership does not pass, and the
    // caller must not delete it.
    if (out == nullptr) return E_POINTER;
    *out = body;
    return S_OK;
}

}  // namespace refhost
