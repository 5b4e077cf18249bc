/*
 * Moves values between a packed record and dialog controls, driven by the bindings. The
 * constructor makes two copies of the record: original_ stays as it came, while working_ takes the
 * changes and is what record() returns. Data exchange fills the controls from working_ and, on
 * saving, writes back with range checks. Between those passes edits, choices and clicks lead to
 * followControls, which reads the controls without checking ranges, calls OnRecordChanged and
 * redraws the preview. slots_ and shownTexts_ run parallel to bindings_, so the same index must
 * serve all three.
 */
#include "refhost/dialogs/CRecordDialog.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <limits>
#include <optional>
#include <stdexcept>

#include "host/services/Pickers.h"
#include "refhost/dialogs/CColorPickerDialog.h"
#include "refhost/dialogs/CFontPickerDialog.h"
#include "refhost/dialogs/CSymbolPickerDialog.h"
#include "refhost/resources/DialogIds.h"

namespace refhost {

BEGIN_MESSAGE_MAP(CRecordDialog, CHostDialog)
    ON_CONTROL_RANGE(EN_CHANGE, CRecordDialog::kFirstFieldId, CRecordDialog::kLastFieldId, OnFieldEdited)
    ON_CONTROL_RANGE(CBN_SELCHANGE, CRecordDialog::kFirstFieldId, CRecordDialog::kLastFieldId, OnFieldEdited)
    ON_CONTROL_RANGE(BN_CLICKED, CRecordDialog::kFirstFieldId, CRecordDialog::kLastFieldId, OnFieldClicked)
END_MESSAGE_MAP()

namespace {

// Cuts a text at 255 characters. shownTexts_ is filled through this function as well, so both
// sides of the later comparison are cut alike.
std::string TextOf(HWND control) {
    char buffer[256] = {};
    ::GetWindowTextA(control, buffer, sizeof(buffer));
    return buffer;
}

// A drop-down of choices: item data is the value; a value not among the choices gets an item of
// its own, so that it survives OK.
void ShowChoice(HWND combo, const std::vector<FieldChoice>& choices, int value) {
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    bool listed = false;
    for (const FieldChoice& c : choices) {
        // The returned index is used for the item data because a sorted list may place the item
        // elsewhere than at the end.
        LRESULT i = ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.text));
        ::SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(i), c.value);
        listed = listed || c.value == value;
    }
    if (!listed) {
        std::string other = "其他 (" + std::to_string(value) + ")";
        LRESULT i = ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(other.c_str()));
        ::SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(i), value);
    }
    LRESULT count = ::SendMessageA(combo, CB_GETCOUNT, 0, 0);
    // The selection is found by item data, not by position in choices, which also covers the extra
    // item: a value of 7 outside the list selects "其他 (7)".
    for (LRESULT i = 0; i < count; ++i)
        if (static_cast<int>(::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == value)
            ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
}

std::optional<int> ChosenValue(HWND combo) {
    LRESULT i = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (i < 0) return std::nullopt;
    return static_cast<int>(::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
}

bool Checked(HWND button) {
    return ::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// What a check box makes of a flag byte: unchecked 0; checked keeps a non-zero value, else 1.
double FlagValue(bool checked, double old) {
    return checked ? (old != 0 ? old : 1) : 0;
}

// Changes the masked bit and keeps the rest: with mask 2, a style of 5 becomes 7 when checked, and
// 7 becomes 5 when unchecked.
double BitValue(bool checked, double old, int mask) {
    int v = static_cast<int>(old);
    return checked ? (v | mask) : (v & ~mask);
}

bool HasRange(const FieldBinding& b) {
    return std::isfinite(b.min) || std::isfinite(b.max);
}

// Reads a number leniently for the preview: nullopt when the text does not read in the type.
template <class T>
std::optional<double> ReadAs(const std::string& text) {
    if constexpr (std::is_floating_point_v<T>) {
        double d = 0;
        // The limit is that of T, so a text such as 1e39 is refused for a float before the cast
        // could overflow; the cast then gives the preview the value as the record would store it.
        if (!afx::ParseDouble(text.c_str(), &d) || std::fabs(d) > std::numeric_limits<T>::max())
            return std::nullopt;
        return static_cast<double>(static_cast<T>(d));
    } else {
        long long v = 0;
        if (!afx::ParseSigned(text.c_str(), std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), &v))
            return std::nullopt;
        return static_cast<double>(v);
    }
}

}  // namespace

// The alternative chosen here fixes the type in which a number is parsed. Int8 takes a short,
// since the variant has no signed char.
CRecordDialog::Slot CRecordDialog::SlotFor(FieldType type) {
    switch (type) {
        case FieldType::UInt8:
            return BYTE{};
        case FieldType::Int8:
        case FieldType::Int16:
            return short{};
        case FieldType::Int32:
            return int{};
        case FieldType::Float:
            return float{};
        case FieldType::Double:
            return double{};
        case FieldType::Text:
            break;
    }
    throw std::logic_error("a text field cannot be bound to a number");
}

// Copies table.size bytes, so the caller's record need not outlive the call, but table is held by
// reference and must outlive the dialog. working_ is built from original_, which relies on
// original_ being declared first.
CRecordDialog::CRecordDialog(UINT templateId, const RecordTable& table, const void* record,
                             std::vector<FieldBinding> bindings, CWnd* parent)
    : CHostDialog(templateId, parent),
      table_(table),
      original_(static_cast<const char*>(record), static_cast<const char*>(record) + table.size),
      working_(original_),
      bindings_(std::move(bindings)) {
    // A binding with an unknown field name, or one to a text field, throws here, before the dialog
    // has a window. Check boxes and swatches get a slot too, which keeps the indexes aligned.
    for (const FieldBinding& b : bindings_) {
        slots_.push_back(SlotFor(entry(b).type));
        if (b.control == FieldControl::Color) swatches_[b.id];
    }
    shownTexts_.resize(bindings_.size());
    preview_.SetPainter([this](CDC& dc, const CRect& area) { DrawPreview(dc, area); });
}

const FieldEntry& CRecordDialog::entry(const FieldBinding& b) const {
    const FieldEntry* e = table_.find(b.field);
    if (!e) throw std::logic_error(std::string(table_.name) + " has no field " + b.field);
    return *e;
}

// Copies the bytes out with memcpy because a field of a packed record may be unaligned. The
// argument of get serves only to name the type. A double holds the values of these types exactly,
// 32-bit integers included, so one return type is enough.
double CRecordDialog::valueIn(const std::vector<char>& record, const FieldBinding& b) const {
    const FieldEntry& e = entry(b);
    const char* at = record.data() + e.offset;
    auto get = [at]<class T>(T v) {
        std::memcpy(&v, at, sizeof(T));
        return static_cast<double>(v);
    };
    switch (e.type) {
        case FieldType::Int8:
            return get(static_cast<signed char>(0));
        case FieldType::UInt8:
            return get(BYTE{});
        case FieldType::Int16:
            return get(short{});
        case FieldType::Int32:
            return get(int{});
        case FieldType::Float:
            return get(float{});
        case FieldType::Double:
            return get(double{});
        case FieldType::Text:
            break;
    }
    return 0;
}

// The counterpart of valueIn, writing to working_ only. The casts do not check, so v must already
// fit the field's type.
void CRecordDialog::setValue(const FieldBinding& b, double v) {
    const FieldEntry& e = entry(b);
    char* at = working_.data() + e.offset;
    auto put = [at]<class T>(T typed) { std::memcpy(at, &typed, sizeof(T)); };
    switch (e.type) {
        case FieldType::Int8:
            put(static_cast<signed char>(v));
            break;
        case FieldType::UInt8:
            put(static_cast<BYTE>(v));
            break;
        case FieldType::Int16:
            put(static_cast<short>(v));
            break;
        case FieldType::Int32:
            put(static_cast<int>(v));
            break;
        case FieldType::Float:
            put(static_cast<float>(v));
            break;
        case FieldType::Double:
            put(v);
            break;
        case FieldType::Text:
            break;
    }
}

BOOL CRecordDialog::OnInitDialog() {
    CHostDialog::OnInitDialog();
    preview_.Refresh();
    // Called once by hand, as no control has been edited yet, so that texts derived from the
    // record are right from the start.
    OnRecordChanged();
    return TRUE;
}

void CRecordDialog::DoDataExchange(CDataExchange* dx) {
    CHostDialog::DoDataExchange(dx);
    DDX_Control(dx, ids::kPreview, preview_);
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].control == FieldControl::Number)
            exchangeNumber(dx, i);
        else
            exchangeOther(dx, i);
    }
}

void CRecordDialog::exchangeNumber(CDataExchange* dx, size_t index) {
    const FieldBinding& b = bindings_[index];
    HWND edit = ::GetDlgItem(m_hWnd, b.id);
    if (!edit) return;
    // A text left as the record showed it keeps the record's own value.
    if (dx->m_bSaveAndValidate && TextOf(edit) == shownTexts_[index]) {
        // The range check is skipped as well, so a value that came outside the range does not
        // block OK while its text is untouched. original_ is read because an earlier edit may have
        // left a different number in working_.
        setValue(b, valueIn(original_, b));
        return;
    }
    std::visit(
        [&]<class T>(T& slot) {
            // On loading, DDX_Text shows this value; on saving it replaces it with the parsed
            // text, and a failure there or in the range check ends the exchange by an exception
            // before setValue.
            slot = static_cast<T>(value(b));
            DDX_Text(dx, b.id, slot);
            if (!dx->m_bSaveAndValidate) {
                // Read back from the control instead of formatted here, so it is the very text
                // that TextOf will later return for an untouched edit.
                shownTexts_[index] = TextOf(edit);
                return;
            }
            // The checks need finite ends: with min 0 and no max, an integer field is checked from
            // 0 to 2147483647. Converting the infinity itself to int would be undefined.
            if (HasRange(b)) {
                if constexpr (std::is_floating_point_v<T>)
                    DDV_MinMaxDouble(dx, slot, std::max(b.min, -DBL_MAX), std::min(b.max, DBL_MAX));
                else
                    DDV_MinMaxInt(dx, slot, static_cast<int>(std::max(b.min, double{INT_MIN})),
                                  static_cast<int>(std::min(b.max, double{INT_MAX})));
            }
            setValue(b, static_cast<double>(slot));
        },
        slots_[index]);
}

void CRecordDialog::exchangeOther(CDataExchange* dx, size_t index) {
    const FieldBinding& b = bindings_[index];
    HWND control = dx->PrepareCtrl(b.id);
    if (!control) return;
    bool save = dx->m_bSaveAndValidate;
    double old = value(b);
    switch (b.control) {
        case FieldControl::Choice:
            if (!save)
                ShowChoice(control, b.choices, static_cast<int>(old));
            else if (std::optional<int> v = ChosenValue(control))
                setValue(b, *v);
            break;
        case FieldControl::Flag:
            if (!save)
                ::SendMessageA(control, BM_SETCHECK, old != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
            else
                setValue(b, FlagValue(Checked(control), old));
            break;
        case FieldControl::Bit:
            if (!save)
                ::SendMessageA(control, BM_SETCHECK,
                               (static_cast<int>(old) & b.mask) ? BST_CHECKED : BST_UNCHECKED, 0);
            else
                setValue(b, BitValue(Checked(control), old, b.mask));
            break;
        case FieldControl::Color: {
            // DDX_Control must come first, as it attaches the swatch object to its window on the
            // first pass.
            CColorSwatchButton& button = swatches_[b.id];
            DDX_Control(dx, b.id, button);
            if (!save)
                button.SetColor(static_cast<LONG>(old));
            else
                setValue(b, button.GetColor());
            break;
        }
        case FieldControl::Number:
            break;
    }
}

// A text that does not read leaves the field's last readable value in working_, so the preview
// stays steady while the user types. Ranges are left to OK.
void CRecordDialog::followControls() {
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const FieldBinding& b = bindings_[i];
        HWND control = ::GetDlgItem(m_hWnd, b.id);
        if (!control) continue;
        switch (b.control) {
            case FieldControl::Number: {
                std::string text = TextOf(control);
                std::optional<double> v =
                    text == shownTexts_[i]
                        ? valueIn(original_, b)  // as shown: the record's own value
                        : std::visit([&]<class T>(const T&) { return ReadAs<T>(text); }, slots_[i]);
                if (v) setValue(b, *v);
                break;
            }
            case FieldControl::Choice:
                if (std::optional<int> v = ChosenValue(control)) setValue(b, *v);
                break;
            case FieldControl::Flag:
                setValue(b, FlagValue(Checked(control), value(b)));
                break;
            case FieldControl::Bit:
                setValue(b, BitValue(Checked(control), value(b), b.mask));
                break;
            case FieldControl::Color:
                setValue(b, swatches_[b.id].GetColor());
                break;
        }
    }
    // Runs before the redraw so that derived texts and preview show the same record. An override
    // that sets the text of a bound edit would come back here through EN_CHANGE.
    OnRecordChanged();
    preview_.Refresh();
}

void CRecordDialog::OnFieldEdited(UINT) {
    followControls();
}

// Pick buttons have no binding of their own and are found by pickId, so their ids must lie in the
// message map's range too. The default pickId of 0 lies outside it and matches no click.
void CRecordDialog::OnFieldClicked(UINT id) {
    for (const FieldBinding& b : bindings_) {
        if (b.control == FieldControl::Color && b.id == static_cast<int>(id)) return pickColor(b);
        if (b.pickId == static_cast<int>(id)) return pickNumber(b);
    }
    followControls();  // a check box
}

void CRecordDialog::pickColor(const FieldBinding& b) {
    CColorSwatchButton& button = swatches_[b.id];
    CColorPickerDialog picker(button.GetColor(), b.noColor, this);
    if (picker.DoModal() != IDOK) return;
    button.SetColor(picker.GetColor());
    followControls();
}

void CRecordDialog::pickNumber(const FieldBinding& b) {
    // Brings working_ up to date first, so the picker opens on the number now typed, or on the
    // last readable one.
    followControls();
    LONG current = static_cast<LONG>(value(b));
    LONG chosen = current;
    if (b.picker == FieldPicker::Font) {
        CFontPickerDialog picker(current, this);
        if (picker.DoModal() != IDOK) return;
        chosen = picker.GetFont();
    } else {
        // A picker value other than Font and Pattern opens the line styles, so a binding with a
        // pickId must also name its picker.
        CSymbolPickerDialog picker(b.picker == FieldPicker::Pattern ? PICK_FILL_PATTERN : PICK_LINE_STYLE,
                                   current, this);
        if (picker.DoModal() != IDOK) return;
        chosen = picker.GetNumber();
    }
    SetDlgItemText(b.id, std::to_string(chosen).c_str());  // its change notification follows it
}

}  // namespace refhost
