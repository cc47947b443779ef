/*
 * Wraps the form's boxes: a months box, a deposit box and a total button for each escrow item,
 * plus the first payment month, year and cushion boxes. Bind attaches them to the dialog's
 * controls, which the other calls act on. Load and FormFileBytes read and write the boxes in one
 * fixed line order, and NewFormFileBytes writes that order for a cleared form. Inputs gathers the
 * box texts for the escrow calculation.
 */
#include "dialogs/form/FormBoxes.h"

#include "core/escrow/Schedules.h"
#include "core/money/NumberFormat.h"
#include "dialogs/form/FormItems.h"
#include "fields/EditBoxText.h"
#include "res/resource.h"

namespace
{

// What a cleared form shows: January of the year the form was made for, and no amount on the
// item buttons.
constexpr char kDefaultFirstPaymentMonth[] = "01";
// Both Clear and NewFormFileBytes use these defaults, so a cleared form and a new form file agree.
constexpr char kDefaultFirstPaymentYear[] = "2004";
constexpr char kNoItemTotal[] = "$0.00";

std::string TextOf(const CWnd& box)
{
    CString text;
    box.GetWindowText(text);
    return text.str();
}

} // namespace

void FormBoxes::Bind(CDataExchange* pDX)
{
    for (int index = 0; index < kEscrowItems; ++index)
    {
        // kFormItems gives each item's three control ids, in the same order as m_items.
        DDX_Control(pDX, kFormItems[index].monthsBox, m_items[index].months);
        DDX_Control(pDX, kFormItems[index].depositBox, m_items[index].deposit);
        DDX_Control(pDX, kFormItems[index].button, m_items[index].button);
    }
    DDX_Control(pDX, IDC_FIRST_PAYMENT_MONTH, m_firstPaymentMonth);
    DDX_Control(pDX, IDC_FIRST_PAYMENT_YEAR, m_firstPaymentYear);
    DDX_Control(pDX, IDC_CUSHION, m_cushion);
}

void FormBoxes::LimitToStoredLines()
{
    for (Item& item : m_items)
    {
        // Every box, the first payment and cushion boxes included, gets the same kLineWriteLimit.
        item.months.SendMessage(EM_LIMITTEXT, kLineWriteLimit);
        item.deposit.SendMessage(EM_LIMITTEXT, kLineWriteLimit);
    }
    for (CHotEdit* box : {&m_firstPaymentMonth, &m_firstPaymentYear, &m_cushion})
        box->SendMessage(EM_LIMITTEXT, kLineWriteLimit);
}

void FormBoxes::Clear()
{
    for (Item& item : m_items)
    {
        item.months.SetWindowText("");
        item.deposit.SetWindowText("");
    }
    for (Item& item : m_items)
        item.button.SetWindowText(kNoItemTotal);
    m_firstPaymentMonth.SetWindowText(kDefaultFirstPaymentMonth);
    m_firstPaymentYear.SetWindowText(kDefaultFirstPaymentYear);
    m_cushion.SetWindowText("");
}

// The line order is each item's months and deposit pair, then month, year, the two-months number
// and the cushion. Load reads in exactly this order, so the two must change together.
std::string FormBoxes::FormFileBytes(int twoMonths) const
{
    LineWriter out;
    for (const Item& item : m_items)
        WriteEditBoxPair(item.months, item.deposit, out);
    WriteEditBoxText(m_firstPaymentMonth, out);
    WriteEditBoxText(m_firstPaymentYear, out);
    // The two-months value comes from the caller, not a box, and is written as a number between
    // the year and the cushion.
    out.WriteLine(std::to_string(twoMonths));
    WriteEditBoxText(m_cushion, out);
    return out.Bytes();
}

std::string FormBoxes::NewFormFileBytes()
{
    LineWriter out;
    // Empty lines take the places the item pairs fill in FormFileBytes.
    for (int line = 0; line < 2 * kEscrowItems; ++line)
        out.WriteLine("");
    out.WriteLine(kDefaultFirstPaymentMonth);
    out.WriteLine(kDefaultFirstPaymentYear);
    // "0" stands for the two-months number, followed by an empty cushion line.
    out.WriteLine("0");
    out.WriteLine("");
    return out.Bytes();
}

int FormBoxes::Load(LineReader& in)
{
    for (Item& item : m_items)
        ReadEditBoxPair(item.months, item.deposit, in);
    ReadEditBoxText(m_firstPaymentMonth, in);
    ReadEditBoxText(m_firstPaymentYear, in);
    // The two-months line is parsed into the int returned to the caller; no box holds it.
    const int twoMonths = ParseWholeNumber(in.ReadLine());
    ReadEditBoxText(m_cushion, in);
    return twoMonths;
}

// The year box is not read here: besides the item boxes, the inputs carry only the month, the
// cushion and the two flags.
EscrowInputs FormBoxes::Inputs(bool twoMonths, bool wholeCentPayment) const
{
    EscrowInputs inputs;
    for (int index = 0; index < kEscrowItems; ++index)
    {
        inputs.reserveMonths[index] = TextOf(m_items[index].months);
        inputs.monthlyDeposits[index] = TextOf(m_items[index].deposit);
    }
    inputs.firstPaymentMonth = TextOf(m_firstPaymentMonth);
    inputs.cushion = TextOf(m_cushion);
    inputs.twoMonths = twoMonths;
    inputs.wholeCentPayment = wholeCentPayment;
    return inputs;
}

std::string FormBoxes::FirstPaymentMonthText() const
{
    return TextOf(m_firstPaymentMonth);
}

std::string FormBoxes::FirstPaymentYearText() const
{
    return TextOf(m_firstPaymentYear);
}

void FormBoxes::ShowFirstPayment(const std::string& month, const std::string& year)
{
    m_firstPaymentMonth.SetWindowText(month.c_str());
    m_firstPaymentYear.SetWindowText(year.c_str());
}

void FormBoxes::ShowCushion(const std::string& text)
{
    m_cushion.SetWindowTextIfChanged(text.c_str());
}

void FormBoxes::ShowCushionEditable(bool editable)
{
    // EM_SETREADONLY takes true to make the box read-only, so editable is inverted.
    m_cushion.SendMessage(EM_SETREADONLY, !editable);
}

void FormBoxes::ShowItemTotal(int item, const MonthAmounts& schedule)
{
    // Items count from 1, so item 1 is m_items[0].
    m_items[item - 1].button.SetWindowTextIfChanged(ItemTotalText(schedule).c_str());
}

void FormBoxes::UseSuggestions(
    const std::array<std::optional<SuggestedReserve>, kEscrowItems>& suggested)
{
    for (int index = 0; index < kEscrowItems; ++index)
    {
        // Items without a suggestion keep whatever their boxes hold.
        if (!suggested[index])
            continue;
        // The months are written as a whole number and the deposit text as given.
        m_items[index].months.SetWindowText(std::to_string(suggested[index]->months).c_str());
        m_items[index].deposit.SetWindowText(suggested[index]->deposit.c_str());
    }
}
