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
class Navigator;
class RecordTable;
} // namespace ui
class TransferDialog;

// The transfers of the chosen player in every season: the list with its navigator (the period
// dates edited in place over a picker) and the entry panel, whose Enter asks for the other club.
class TransferPage : public SubTabPage {
    Q_OBJECT
public:
    TransferPage(ui::Context& ctx, TransferDialog& dialog, QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    ui::Navigator* navigator() const { return m_navigator; }
    ui::RecordTable* table() const { return m_table; }
    TransferDialog& dialog() const { return m_dialog; }

    void setPlayer(const PanelPlayer& player);
    int load(int igracId) override;
    int rowCount() const;
    void loadRow(int row) override;

    // Opens the dialog; OK there stores the transfer.
    bool enter();
    // The write OK runs, with the dialog's fields.
    bool store();

protected:
    void changeEvent(QEvent* e) override;

private:
    void setDirection(bool outgoing);

    TransferDialog& m_dialog;
    ui::Captions m_captions{this};
    ui::Navigator* m_navigator;
    QLabel* m_id;
    QLabel* m_playerId;
    QLabel* m_ime;
    QLabel* m_prezime;
    QDateEdit* m_from;
    QDateEdit* m_until;
    QLineEdit* m_remark;
    QCheckBox* m_outgoing;
    QLabel* m_hint;
    QPushButton* m_enter;
    PanelPlayer m_player;
    int m_loading = 0;
};

} // namespace dz
