#pragma once

// Pictures and documents drawn with QPainter: player/official photos (JPEG), club crests
// (PNG, JPEG for a few), league logos and licence backgrounds (JPEG), game-sheet PDFs.

#include "federation.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace demo {

enum class Outfit { Jersey, Suit, RefereeShirt };

// A passport-style portrait, 160x200 JPEG; the key picks face, hair and colours.
QByteArray personPhoto(uint64_t key, Outfit outfit, bool female);
QByteArray clubCrest(const Club& club);
QByteArray leagueLogo(const League& league);
QByteArray licenceBackground(const League& league);

struct GameSheet {
    QString league;
    QString selection;
    QString number;
    QString venue;
    QDate date;
    QString home;
    QString away;
    int homeGoals = 0;
    int awayGoals = 0;
    bool overtime = false;
    QStringList goals;     // "1. tr. 12:31  Petrović Marko (Ilić, Đokić)"
    QStringList penalties; // "2. tr. 05:10  Čolić Vuk 2 min"
    QString referee;
    QString scorekeeper;
};

// A small one-page PDF; its creation stamp is pinned to the game day so output stays reproducible.
QByteArray gameSheetPdf(const GameSheet& sheet);

} // namespace demo
