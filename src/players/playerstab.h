#pragma once

#include "db/playerstatements.h"
#include "players/subtabsupport.h"
#include "ui/tabpage.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

namespace dz {

namespace db {
class AsyncQuery;
class PlayerRows;
} // namespace db
namespace ui {
class PageControl;
class PictureGroup;
} // namespace ui
class MedicalPage;
class PlayerListModel;
class StatusPage;
class TransferDialog;
class TransferPage;

// Players: the registry list of every player with his season's registration and the eligibility
// signals, the search box, the photo box and the player panel with its three sub-tabs.
// The list is read on a connection and a thread of its own: typing in a name field never waits
// for the server, and a newer search supersedes one still running.
class PlayersTab : public ui::TabPage {
    Q_OBJECT
public:
    explicit PlayersTab(ui::Context& ctx, QWidget* parent = nullptr);
    ~PlayersTab() override;
    QString caption() const override;
    void onShow() override;
    void onSeasonChanged() override;

    QTableView* playerGrid() const { return m_grid; }
    PlayerListModel* model() const { return m_model; }
    ui::PictureGroup* photo() const { return m_photo; }
    QFrame* playerPanel() const { return m_panel; }

    // Builds the list from the search box (every field, box and the grouping flag).
    void rebuild();
    // Reads the list again with the statement and parameters used last.
    void refresh();
    // The list as the search box asks for it, and the one built last.
    db::PlayerListFilter filter() const;
    const db::Statement& lastStatement() const { return m_last; }
    // Whether a list statement is still on its way.
    bool loading() const;

    // "Pravo nastupa na dan…": the match-day list of the club and selection the search box names.
    void openEligibility();

    // Loads the player panel for a row as a click on it does (all = false: as entering a column does).
    void selectRow(int row, bool all = true);
    int selectedPlayer() const { return m_selectedPlayer; }

    // The sub-tabs' lists (their screens come with the registration): each loads its list for a
    // player and returns its row count; the cover panel lies over an empty list.
    enum class SubTab { Status, Medical, Transfer };
    void setSubTabLoader(SubTab tab, std::function<int(int igracId)> load);
    StatusPage* statusPage() const { return m_status; }
    MedicalPage* medicalPage() const { return m_medical; }
    TransferPage* transferPage() const { return m_transfer; }
    TransferDialog* transferDialog() const { return m_transferDialog; }
    ui::PageControl* subTabs() const { return m_pages; }
    // The player of a list row as the entry panels show him.
    PanelPlayer panelPlayer(int row) const;

    std::vector<ui::ScreenshotScene> screenshotScenes() override;

signals:
    // The list holds the rows of the statement run last (or its failure was shown).
    void listLoaded();
    void playerSelected(int igracId);

private:
    void run(const db::Statement& statement);
    void onRows(quint64 generation, const db::PlayerRows& rows);
    QString playerName(int row) const;
    // After a sub-tab's write: the list is read again, then the same player's row is current again
    // and the column-enter loading runs for it.
    void afterSubTabWrite();
    void restoreRow();

    QLineEdit* m_firstName;
    QLineEdit* m_lastName;
    QComboBox* m_club;
    QComboBox* m_selectionShort;
    QComboBox* m_selectionFull; // hidden: the full names the filter uses
    QCheckBox* m_group;
    QTableView* m_grid;
    PlayerListModel* m_model;
    db::AsyncQuery* m_query = nullptr;
    quint64 m_generation = 0;
    db::Statement m_last;
    QToolButton* m_smaller;
    QToolButton* m_larger;
    ui::PictureGroup* m_photo;
    QLabel* m_photoId;
    QFrame* m_panel;
    ui::PageControl* m_pages;
    QLabel* m_headings[3];
    QFrame* m_covers[3];
    QLabel* m_age;
    QLabel* m_transferStatus;
    std::function<int(int)> m_loaders[3];
    int m_selectedPlayer = 0;
    TransferDialog* m_transferDialog;
    StatusPage* m_status;
    MedicalPage* m_medical;
    TransferPage* m_transfer;
    // The list row to make current again when the refreshed list arrives (player id, row).
    int m_restorePlayer = 0;
    int m_restoreRow = -1;
    bool m_restoring = false;
};

} // namespace dz
