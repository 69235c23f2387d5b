#pragma once

#include "players/subtabsupport.h"
#include "ui/captions.h"
#include "ui/context.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace dz {

namespace ui {
class RecordTable;
}

// The season registrations of the chosen player: the list of this season's registrations and the
// entry panel that enters a new one, changes the chosen one or deletes it.
class StatusPage : public SubTabPage {
    Q_OBJECT
public:
    explicit StatusPage(ui::Context& ctx, QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    ui::RecordTable* table() const { return m_table; }

    void setPlayer(const PanelPlayer& player);
    // Reads the player's registrations, resets the panel and loads the first one (or the one
    // written last); returns the row count.
    int load(int igracId) override;
    void reset();
    // Loads a registration of the list into the panel.
    void loadRow(int row) override;
    // The boxes of one league: its selections and clubs, keeping the chosen ones where they remain.
    void leagueChanged();

    bool enter();
    bool modify();

protected:
    void changeEvent(QEvent* e) override;

private:
    db::Params values() const;
    bool refillSelections(int leagueId);

    ui::Captions m_captions{this};
    QLabel* m_playerId;
    QLabel* m_ime;
    QLabel* m_prezime;
    QLabel* m_brojTK;
    QLabel* m_birth;
    QComboBox* m_club;
    QComboBox* m_league;
    QComboBox* m_selection;
    QLineEdit* m_number;
    QComboBox* m_position;
    QLineEdit* m_remark;
    QCheckBox* m_active;
    QCheckBox* m_suspended;
    QCheckBox* m_insured;
    QCheckBox* m_foreign;
    QLabel* m_untilLabel;
    QDateEdit* m_until;
    QPushButton* m_enter;
    QPushButton* m_modify;
    QPushButton* m_delete;
    QLabel* m_lastMedical;
    QLabel* m_lastStatus;
    PanelPlayer m_player;
};

} // namespace dz
