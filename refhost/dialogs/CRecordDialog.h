// Base of the host's style dialogs: edits a copy of a packed style record through a table that
// binds each named field of the record (by its name in the record's field table) to a control:
//
//   Number  an edit, read by data exchange; an optional range is checked on OK, and a button
//           beside it may open the line-style, fill-pattern or font picker
//   Choice  a drop-down list of named values; a value not among them is listed as "其他 (n)"
//   Flag    a check box over a 0/1 byte; an unchanged non-zero value stays as it was
//   Bit     a check box over one bit of a style code
//   Color   a swatch button that opens the colour picker
//
// A field left as it was shown is written back as it came, so OK without changes gives back the
// record unchanged (a float shown with six digits is not rounded). Every edit, choice, check and
// pick redraws the preview from the controls as far as they read.
#pragma once

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "refhost/dialogs/CColorSwatchButton.h"
#include "refhost/dialogs/CHostDialog.h"
#include "refhost/dialogs/CStylePreview.h"
#include "refhost/records/RecordFields.h"

namespace refhost {

enum class FieldControl { Number, Choice, Flag, Bit, Color };
enum class FieldPicker { None, LineStyle, Pattern, Font };

struct FieldChoice {
    int value;
    const char* text;  // GBK
};

struct FieldBinding {
    const char* field;  // the name in the record's field table
    int id;             // the control
    FieldControl control = FieldControl::Number;
    double min = -HUGE_VAL;  // Number: the range OK accepts
    double max = HUGE_VAL;
    FieldPicker picker = FieldPicker::None;  // Number: the picker the button `pickId` opens
    int pickId = 0;
    std::vector<FieldChoice> choices = {};  // Choice
    int mask = 0;                           // Bit
    bool noColor = false;                   // Color: "no colour" (0) may be chosen
};

class CRecordDialog : public CHostDialog {
public:
    const RecordTable& table() const { return table_; }
    const std::vector<FieldBinding>& bindings() const { return bindings_; }

protected:
    // Controls of bound fields have ids in this range.
    static constexpr UINT kFirstFieldId = 1200, kLastFieldId = 1299;

    CRecordDialog(UINT templateId, const RecordTable& table, const void* record,
                  std::vector<FieldBinding> bindings, CWnd* parent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    // The record as the dialog holds it: after OK what the user confirmed; while it runs what the
    // controls show, as far as they read.
    template <class R>
    R record() const {
        R r;
        static_assert(std::is_trivially_copyable_v<R>);
        std::memcpy(&r, working_.data(), sizeof(R));
        return r;
    }

    virtual void DrawPreview(CDC& dc, const CRect& area) = 0;
    // After the working record followed a change of the controls.
    virtual void OnRecordChanged() {}

    void OnFieldEdited(UINT id);
    void OnFieldClicked(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    using Slot = std::variant<BYTE, short, int, float, double>;
    static Slot SlotFor(FieldType type);

    const FieldEntry& entry(const FieldBinding& b) const;
    double value(const FieldBinding& b) const { return valueIn(working_, b); }
    double valueIn(const std::vector<char>& record, const FieldBinding& b) const;
    void setValue(const FieldBinding& b, double v);
    void exchangeNumber(CDataExchange* dx, size_t index);
    void exchangeOther(CDataExchange* dx, size_t index);
    void followControls();  // the working record from the controls, skipping texts that do not read
    void pickColor(const FieldBinding& b);
    void pickNumber(const FieldBinding& b);

    const RecordTable& table_;
    std::vector<char> original_;
    std::vector<char> working_;
    std::vector<FieldBinding> bindings_;
    std::vector<Slot> slots_;                     // what data exchange reads numbers into
    std::vector<std::string> shownTexts_;         // the texts the edits got from the record
    std::map<int, CColorSwatchButton> swatches_;  // by control id
    CStylePreview preview_;
};

}  // namespace refhost
