/*
 * Presents a db::PlayerRows store as a read-only Qt table whose view columns each map, through
 * kField, to one field of the store. setRows replaces the whole store inside a model reset, so
 * views re-read every count and cell. Column titles are kept in m_titles, one per column, and
 * change only through setTitle. input(row) gathers the fields the eligibility signals need,
 * including several that no column shows, such as VaziOd, TransfOd and the birth date.
 */
#include "players/playerlistmodel.h"

namespace dz {

namespace {
using F = db::PlayerRows;
// Indexed by the Column enum, so the two must stay in the same order: for example ColMedical (4)
// shows VaziDo and ColSelection (10) shows Skracenica.
constexpr int kField[PlayerListModel::ColumnCount] = {
    F::BrojTK,     F::IgracID,  F::Ime,        F::Prezime,          F::VaziDo, F::LekarskiID, F::Sposoban,
    F::Suspendovan, F::TransfDo, F::PolisaOsiguranja, F::Skracenica, F::Naziv, F::Ekipa,     F::NazivLige,
    F::SlikeId};
} // namespace

PlayerListModel::PlayerListModel(QObject* parent) : QAbstractTableModel(parent)
{
    // One empty title per column, so setTitle and headerData can index any column before a caption
    // has been set.
    for (int c = 0; c < ColumnCount; ++c)
        m_titles << QString();
}

void PlayerListModel::setRows(db::PlayerRows rows)
{
    // The reset brackets the swap so attached views drop their old indexes and read the new rows
    // afresh.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void PlayerListModel::setTitle(int column, const QString& title)
{
    // An out-of-range column or an unchanged title leaves the titles alone and emits nothing.
    if (column < 0 || column >= ColumnCount || m_titles[column] == title)
        return;
    m_titles[column] = title;
    // Only the one changed column is announced to the header.
    emit headerDataChanged(Qt::Horizontal, column, column);
}

bool PlayerListModel::isHiddenColumn(int column)
{
    return column == ColIgracID || column == ColLekarskiID || column == ColSposoban || column == ColNaziv;
}

QString PlayerListModel::columnField(int column)
{
    return column >= 0 && column < ColumnCount ? db::PlayerRows::fieldName(kField[column]) : QString();
}

int PlayerListModel::igracId(int row) const
{
    // A row outside the list gives 0 rather than reading the store.
    return row >= 0 && row < m_rows.rowCount() ? m_rows.igracId(row) : 0;
}

QVariant PlayerListModel::value(int row, const QString& field) const
{
    return m_rows.value(row, db::PlayerRows::fieldIndex(field));
}

eligibility::ListRow PlayerListModel::input(int row) const
{
    eligibility::ListRow r;
    // An out-of-range row gives a default-constructed ListRow.
    if (row < 0 || row >= m_rows.rowCount())
        return r;
    r.ekipa = m_rows.text(row, F::Ekipa);
    r.lekarskiId = m_rows.value(row, F::LekarskiID);
    r.sposoban = m_rows.value(row, F::Sposoban);
    r.vaziOd = m_rows.value(row, F::VaziOd);
    r.vaziDo = m_rows.value(row, F::VaziDo);
    r.suspendovan = m_rows.value(row, F::Suspendovan);
    r.odlazniTransfer = m_rows.value(row, F::OdlazniTransfer);
    r.transfOd = m_rows.value(row, F::TransfOd);
    r.transfDo = m_rows.value(row, F::TransfDo);
    r.polisaOsiguranja = m_rows.value(row, F::PolisaOsiguranja);
    r.skracenica = m_rows.text(row, F::Skracenica);
    r.ogranicenjeOd = m_rows.value(row, F::OgranicenjeGodine_OD);
    r.ogranicenjeDo = m_rows.value(row, F::OgranicenjeGodine_DO);
    r.datumRodjenja = m_rows.value(row, F::DatumRodjenja);
    r.slikeId = m_rows.value(row, F::SlikeId);
    return r;
}

int PlayerListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.rowCount();
}

int PlayerListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QVariant PlayerListModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes that are out of range, belong to another model or have a valid parent.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Display and edit roles both give the raw stored value.
    return m_rows.value(index.row(), kField[index.column()]);
}

QVariant PlayerListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return m_titles[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags PlayerListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace dz
