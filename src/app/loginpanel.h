/*
 * MainWindow lays this panel over its client area before login. Its accessors hand out the user
 * box, password box, button and message label so callers can read the input and show failures. The
 * panel itself only emits loginRequested.
 */
#pragma once

#include "core/session.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dz {

// The white login screen laid over the whole window before anybody has logged in.
class LoginPanel : public QFrame {
    Q_OBJECT
public:
    LoginPanel(const Session& session, QWidget* parent);

    QLineEdit* user() const { return m_user; }
    QLineEdit* password() const { return m_password; }
    QPushButton* loginButton() const { return m_login; }
    QLabel* messageLabel() const { return m_message; }
    void retranslate();

signals:
    void loginRequested();

protected:
    void changeEvent(QEvent* e) override;

private:
    // Held by reference, so the Session must outlive the panel.
    const Session& m_session;
    QLabel* m_emblem;
    QLabel* m_title;
    QLabel* m_loginCaption;
    QLabel* m_userCaption;
    QLabel* m_passCaption;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QPushButton* m_login;
    QLabel* m_message;
};

} // namespace dz
