/*
 * Builds the login screen in two columns: the emblem, title and caption on the left, and the user
 * box, password box and login button on the right, with a hidden red message line under both.
 * Pressing Enter in either box and clicking the button all end in the one loginRequested signal,
 * so a listener handles every way of logging in alike. Visible texts are set only in retranslate,
 * which the constructor calls once and changeEvent calls again on each language change.
 */
#include "app/loginpanel.h"

#include "ui/images.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dz {

LoginPanel::LoginPanel(const Session& session, QWidget* parent) : QFrame(parent), m_session(session)
{
    setObjectName(QStringLiteral("PanLogin"));
    setAutoFillBackground(true);
    // The selectors match this frame by its object name, so the white background and the dark
    // label colour reach only this panel and its labels, not the window around it.
    setStyleSheet(QStringLiteral("#PanLogin { background: white; } #PanLogin QLabel { color: #1E262E; }"));

    m_emblem = new QLabel(this);
    m_emblem->setObjectName(QStringLiteral("Image4"));
    // The emblem is taken once, from the session's mg_ZaKoga at construction; retranslate does not
    // touch it, so it is not redrawn later.
    m_emblem->setPixmap(QPixmap::fromImage(ui::editionEmblem(session.mg_ZaKoga, 150)));
    m_emblem->setAlignment(Qt::AlignCenter);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("LabLoginNaslov"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont big = m_title->font();
    big.setPixelSize(22);
    big.setBold(true);
    m_title->setFont(big);
    m_loginCaption = new QLabel(this);
    m_loginCaption->setObjectName(QStringLiteral("LabLogin"));
    m_loginCaption->setAlignment(Qt::AlignCenter);
    // Copying the bold title font and changing only its size keeps the caption bold at 18 pixels.
    QFont mid = big;
    mid.setPixelSize(18);
    m_loginCaption->setFont(mid);

    m_userCaption = new QLabel(this);
    m_userCaption->setObjectName(QStringLiteral("LabKorisnickoIme"));
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("EUser"));
    m_passCaption = new QLabel(this);
    m_passCaption->setObjectName(QStringLiteral("LabLozinka"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("EPass"));
    m_password->setEchoMode(QLineEdit::Password);
    m_login = new QPushButton(this);
    m_login->setObjectName(QStringLiteral("BitBtnLogIn"));
    m_login->setDefault(true);
    m_login->setMinimumHeight(34);
    QFont bold = m_login->font();
    bold.setBold(true);
    m_login->setFont(bold);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("LabPoruka"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setStyleSheet(QStringLiteral("color: #B3261E; font-weight: bold;"));
    // The panel never sets this label's text itself; it stays hidden until something reaches it
    // through messageLabel().
    m_message->hide();

    auto* left = new QVBoxLayout;
    left->addStretch(1);
    left->addWidget(m_emblem);
    left->addWidget(m_title);
    left->addWidget(m_loginCaption);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addStretch(1);
    right->addWidget(m_userCaption);
    right->addWidget(m_user);
    right->addSpacing(8);
    right->addWidget(m_passCaption);
    right->addWidget(m_password);
    right->addSpacing(14);
    right->addWidget(m_login);
    right->addStretch(1);
    // Passing this as parent makes the grid the panel's layout; the two column layouts are
    // reparented to it when added.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(30, 20, 30, 10);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    // Equal stretch on both columns splits the width in half, whatever size the widgets ask for.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Row 1, column 0, one row high and two columns wide: the message sits under both halves.
    grid->addWidget(m_message, 1, 0, 1, 2);

    // Enter in either box presses the login button, as a dialog's default button would.
    connect(m_user, &QLineEdit::returnPressed, m_login, &QPushButton::click);
    connect(m_password, &QLineEdit::returnPressed, m_login, &QPushButton::click);
    // Because click() emits clicked, the Enter connections above also reach loginRequested through
    // this one forward.
    connect(m_login, &QPushButton::clicked, this, &LoginPanel::loginRequested);
    // Called last, once all five text widgets exist, since retranslate writes to each of them.
    retranslate();
}

void LoginPanel::changeEvent(QEvent* e)
{
    // Qt sends LanguageChange after a translator is installed or removed, so tr() already returns
    // the new language here.
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(e);
}

void LoginPanel::retranslate()
{
    // Each text is its source string passed through tr(); with no translation loaded, the source
    // text shows unchanged.
    m_title->setText(tr("ALDA Baza Podataka"));
    m_loginCaption->setText(tr("LOGIN"));
    m_userCaption->setText(tr("Korisnicko ime"));
    m_passCaption->setText(tr("Lozinka"));
    m_login->setText(tr("ULOGUJ SE"));
}

} // namespace dz
