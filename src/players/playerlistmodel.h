#pragma once

#include "core/eligibility.h"
#include "db/playerrows.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace dz {

// Read-only model of the registry list (DBGridIgraci) over the column store. Cells give plain values;
// the signal columns are painted by the view from input(row).
class PlayerListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ColBrojTK, ColIgracID, ColIme, ColPrezime, ColMedical, ColLekarskiID, ColSposoban, ColSuspension,
        ColTransfer, ColInsurance, ColSelection, ColNaziv, ColEkipa, ColNazivLige, ColPhoto,
        ColumnCount
    };

    explicit PlayerListModel(QObject* parent = nullptr);

    void setRows(db::PlayerRows rows);
    const db::PlayerRows& rows() const { return m_rows; }

    void setTitle(int column, const QString& title);
    static bool isHiddenColumn(int column); // IgracID, LekarskiID, Sposoban, selection full name
    static QString columnField(int column); // the list field a column shows

    int igracId(int row) const;
    QVariant value(int row, const QString& field) const; // null for an empty value or an unknown field
    eligibility::ListRow input(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    db::PlayerRows m_rows;
    QStringList m_titles;
};

} // namespace dz
