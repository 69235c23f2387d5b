#pragma once

#include "ui/editortab.h"

class QComboBox;
class QLineEdit;
class QTableView;

namespace dz {

// Selections: age categories of a league with their age band, allowances and roster limits.
class SelectionsTab : public ui::EditorTab {
    Q_OBJECT
public:
    explicit SelectionsTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;

    QTableView* serbianGrid() const { return m_gridSr; }
    QTableView* englishGrid() const { return m_gridEn; }
    QLineEdit* edit(const QString& field) const;

protected:
    void presetNew() override;
    bool checkRecord(bool isNew) override;
    db::Result insertRecord() override;
    db::Result updateRecord(const QVariant& key) override;

private:
    void pairChanged(QLineEdit* changed, QLineEdit* partner, bool partnerIsYear);

    QTableView* m_gridSr;
    QTableView* m_gridEn;
    QComboBox* m_league;
    QComboBox* m_wholeMinute;
    db::Params m_values; // converted at the check, written by the insert or update
};

} // namespace dz
