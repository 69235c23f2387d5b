#pragma once

#include "ui/editortab.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace dz {

namespace ui {
class PictureGroup;
}

// The players' master records: the list with a search by name, every personal field in five groups,
// the photo, and New / Save / Delete / Cancel / Refresh.
class PlayerDetailsTab : public ui::EditorTab {
    Q_OBJECT
public:
    explicit PlayerDetailsTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;
    void onShow() override;
    std::vector<ui::ScreenshotScene> screenshotScenes() override;

    QTableView* serbianGrid() const { return m_gridSr; }
    QTableView* englishGrid() const { return m_gridEn; }
    ui::PictureGroup* photo() const { return m_photo; }
    QLineEdit* dateField(const QString& column) const;

    // Save: the birth date must be there; posts the record (checks first), stores a chosen photo and
    // reads the list again. Returns whether the record was written.
    bool save();
    // Refresh: posts a pending change, then reads the list again keeping the position.
    bool refreshList();
    // Fits the shown layout's columns to the texts of its first rows.
    void fitColumns();
    // "Moguci duplikati…": likely duplicate players across the registry.
    void openDuplicates();

protected:
    bool checkRecord(bool isNew) override;
    db::Result insertRecord() override;
    db::Result updateRecord(const QVariant& key) override;
    db::Result deleteRecord(const QVariant& key) override;
    void presetNew() override;

private:
    QWidget* makeDateField(const QString& column, const QString& objectName, const char* caption);
    db::Result writeDates(const QVariant& id);
    void print();

    QLineEdit* m_searchFirst;
    QLineEdit* m_searchLast;
    QTableView* m_gridSr;
    QTableView* m_gridEn;
    ui::PictureGroup* m_photo;
    QPushButton* m_print;
    bool m_abortedNew = false;
};

} // namespace dz
