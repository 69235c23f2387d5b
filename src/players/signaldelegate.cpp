/*
 * Paints the eligibility signal columns of the player list. For a signal cell it evaluates the
 * row's signals through eligibility::evaluate, draws the item's normal background without text,
 * lays the signal's fill over it and centres the signal's text. Results are cached in the mutable
 * members, so the six cells of one row share one evaluation. The cache is dropped on a model
 * reset, a change of day or a change of the session's season start. Other cells, and signals that
 * were not evaluated, are painted by QStyledItemDelegate.
 */
#include "players/signaldelegate.h"

#include "core/eligibility.h"
#include "players/playerlistmodel.h"

#include <QApplication>
#include <QDateTime>
#include <QPainter>

namespace dz {

namespace {
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kLightRed(0xFF, 0xA6, 0xA6);

// Unchanged yields a default, invalid QColor, which paint takes to mean that no fill is drawn.
QColor fillColour(eligibility::Fill f)
{
    switch (f) {
    case eligibility::Fill::Green:
        return kGreen;
    case eligibility::Fill::Red:
        return kRed;
    case eligibility::Fill::LightRed:
        return kLightRed;
    case eligibility::Fill::Unchanged:
        break;
    }
    return {};
}

// Maps a signal column to its member of the row's signals. Any other column gives nullptr, which
// paint never dereferences because it checks the column first.
const eligibility::Signal* signalOf(const eligibility::Signals& s, int column)
{
    switch (column) {
    case SignalDelegate::Medical:
        return &s.medical;
    case SignalDelegate::Suspension:
        return &s.suspension;
    case SignalDelegate::Transfer:
        return &s.transfer;
    case SignalDelegate::Insurance:
        return &s.insurance;
    case SignalDelegate::Selection:
        return &s.selection;
    case SignalDelegate::Photo:
        return &s.photo;
    default:
        return nullptr;
    }
}
} // namespace

SignalDelegate::SignalDelegate(const PlayerListModel& model, const Session& session, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_session(session)
{
    // New rows (a rebuild, a refresh after a write) are evaluated afresh.
    connect(&model, &QAbstractItemModel::modelReset, this, [this] { m_cachedRow = -1; });
}

const eligibility::Signals& SignalDelegate::signalsOf(int row) const
{
    // The cells of a row are painted one after another: one evaluation serves all six.
    const QDateTime now = QDateTime::currentDateTime();
    // Re-evaluates when the row differs, when the date has moved on (a row painted past midnight)
    // or when the season start has changed. For example, painting row 3's six cells evaluates
    // once, and moving on to row 4 evaluates again.
    if (row != m_cachedRow || now.date() != m_cachedDay || m_session.mg_SezonaGodPocetak != m_cachedStart) {
        m_cached = eligibility::evaluate(m_model.input(row), now, m_session.mg_SezonaGodPocetak,
                                         m_session.mg_DefaultLanguage);
        m_cachedRow = row;
        m_cachedDay = now.date();
        m_cachedStart = m_session.mg_SezonaGodPocetak;
    }
    return m_cached;
}

void SignalDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int column = index.column();
    const bool isSignal = column == Medical || column == Suspension || column == Transfer || column == Insurance ||
                          column == Selection || column == Photo;
    // Cells of another model, or past the model's last row, go to the base painter, so
    // m_model.input is only asked for rows it holds.
    if (!isSignal || index.model() != &m_model || index.row() >= m_model.rowCount())
        return QStyledItemDelegate::paint(painter, option, index);
    const eligibility::Signal& signal = *signalOf(signalsOf(index.row()), column);
    if (!signal.evaluated)
        return QStyledItemDelegate::paint(painter, option, index);

    // The row's own background (normal or selected) first, then the signal's fill and text.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The text is cleared so that the style draws only the background, selection and focus; the
    // signal's own text is drawn below.
    opt.text.clear();
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);
    // save and restore keep the pen and font set here from leaking into the painting of the next
    // cell.
    painter->save();
    if (const QColor fill = fillColour(signal.fill); fill.isValid())
        painter->fillRect(option.rect, fill);
    // The highlighted text colour is used only where no fill is drawn, since a fill covers the
    // selection highlight that this colour is meant to contrast with.
    QColor text = (option.state & QStyle::State_Selected) && signal.fill == eligibility::Fill::Unchanged
                      ? option.palette.color(QPalette::HighlightedText)
                      : option.palette.color(QPalette::Text);
    if (column == Selection)
        text = signal.redFont ? kRed : kGreen;
    painter->setPen(text);
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine, signal.text);
    painter->restore();
}

} // namespace dz
