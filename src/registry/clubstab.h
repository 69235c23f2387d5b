#pragma once

#include "ui/editortab.h"

class QFrame;
class QListWidget;
class QTableView;

namespace dz {

namespace ui {
class PictureGroup;
class RecordPicture;
} // namespace ui

// Clubs: list in the message language's layout, details, crest and the leagues a club plays in.
class ClubsTab : public ui::EditorTab {
    Q_OBJECT
public:
    explicit ClubsTab(ui::Context& ctx, QWidget* parent = nullptr);
    QString caption() const override;

    QTableView* serbianGrid() const { return m_gridSr; }
    QTableView* englishGrid() const { return m_gridEn; }
    QListWidget* leagueList() const { return m_leagues; }
    QFrame* crestPanel() const { return m_crestPanel; }
    ui::PictureGroup* crestGroup() const { return m_crest; }
    ui::RecordPicture* crest() const;

protected:
    void presetNew() override;
    db::Result insertRecord() override;
    db::Result updateRecord(const QVariant& key) override;
    db::Result relatedChanged(const QVariant& key, bool& changed) override;

private:
    db::Result writeClub(bool isNew, const QVariant& key);
    void showClub(int row);

    QTableView* m_gridSr;
    QTableView* m_gridEn;
    QFrame* m_crestPanel;
    ui::PictureGroup* m_crest;
    QListWidget* m_leagues;
    QList<int> m_linksRead; // the league links as read with the shown club
};

} // namespace dz
