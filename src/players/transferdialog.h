#pragma once

#include "ui/captions.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dz {

// The other club of a transfer: name, league, town and country. Made once and kept, so its fields
// hold what was typed the time before. OK hands over to `accept` and closes only when that
// succeeded; the close box writes nothing.
class TransferDialog : public QDialog {
    Q_OBJECT
public:
    explicit TransferDialog(QWidget* parent = nullptr);

    void setDescription(const QString& text);
    // Runs the dialog; true when OK stored the transfer.
    bool ask(std::function<bool()> store);

    QString club() const;
    QString league() const;
    QString place() const;
    QString country() const;
    QPushButton* okButton() const { return m_ok; }

protected:
    void changeEvent(QEvent* e) override;

private:
    ui::Captions m_captions{this};
    QLabel* m_description;
    QLineEdit* m_club;
    QLineEdit* m_league;
    QLineEdit* m_place;
    QLineEdit* m_country;
    QPushButton* m_ok;
    std::function<bool()> m_store;
};

} // namespace dz
