#pragma once

#include "players/subtabsupport.h"
#include "ui/captions.h"
#include "ui/context.h"

#include <QGroupBox>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace dz {

namespace ui {
class RecordTable;
}

// The medical examinations of the chosen player entered in the current season: the list, whose
// validity dates can be edited in place, and the entry panel.
class MedicalPage : public SubTabPage {
    Q_OBJECT
public:
    explicit MedicalPage(ui::Context& ctx, QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    ui::RecordTable* table() const { return m_table; }

    void setPlayer(const PanelPlayer& player);
    int load(int igracId) override;
    void reset();
    void loadRow(int row) override;

    bool enter();
    bool modify();

protected:
    void changeEvent(QEvent* e) override;

private:
    db::Params values() const;

    ui::Captions m_captions{this};
    QLabel* m_id;
    QLabel* m_playerId;
    QLabel* m_ime;
    QLabel* m_prezime;
    QDateEdit* m_from;
    QDateEdit* m_until;
    QLineEdit* m_remark;
    QCheckBox* m_fit;
    QPushButton* m_enter;
    QPushButton* m_modify;
    QPushButton* m_delete;
    QLabel* m_lastMedical;
    QLabel* m_lastStatus;
    PanelPlayer m_player;
    int m_loading = 0;
};

} // namespace dz
