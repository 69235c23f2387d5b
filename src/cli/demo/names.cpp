/*
 * Holds fixed lookup tables as function-local statics built on first use: towns with postal and
 * phone codes, countries, name sets by origin, streets and occupations. It also has small helpers
 * that draw from those tables with an Rng and format phone numbers and street addresses. asciiFold
 * turns accented names into plain ASCII letters. Places and countryOf refer to countries by index
 * in countries(), so the order of that list matters.
 */
#include "names.h"

namespace demo {

// The last field of each entry is an index into countries(): Zagreb 1, Ljubljana 2, Budimpešta 6,
// Toronto 10, Tampere 13. Places abroad have an empty phone area.
const std::vector<Place>& places()
{
    // Serbian towns first (index 0 is Beograd), then a few places abroad for foreign players.
    static const std::vector<Place> list = {
        {"Beograd", "11000", "011", 71, 0},    {"Novi Sad", "21000", "021", 80, 0},
        {"Niš", "18000", "018", 73, 0},        {"Subotica", "24000", "024", 82, 0},
        {"Čačak", "32000", "032", 78, 0},      {"Užice", "31000", "031", 79, 0},
        {"Kragujevac", "34000", "034", 72, 0}, {"Zrenjanin", "23000", "023", 85, 0},
        {"Pančevo", "26000", "013", 86, 0},    {"Sombor", "25000", "025", 81, 0},
        {"Kraljevo", "36000", "036", 78, 0},   {"Smederevo", "11300", "026", 76, 0},
        {"Valjevo", "14000", "014", 77, 0},    {"Šabac", "15000", "015", 77, 0},
        {"Leskovac", "16000", "016", 74, 0},   {"Vranje", "17500", "017", 74, 0},
        {"Kruševac", "37000", "037", 78, 0},   {"Sremska Mitrovica", "22000", "022", 89, 0},
        {"Zaječar", "19000", "019", 75, 0},    {"Kikinda", "23300", "0230", 87, 0},
        {"Vršac", "26300", "013", 86, 0},      {"Požarevac", "12000", "012", 76, 0},
        {"Jagodina", "35000", "035", 72, 0},   {"Kladovo", "19320", "019", 75, 0},
        {"Inđija", "22320", "022", 88, 0},     {"Zemun", "11080", "011", 71, 0},
        {"Zagreb", "10000", "", 0, 1},         {"Ljubljana", "1000", "", 0, 2},
        {"Budimpešta", "1051", "", 0, 6},      {"Toronto", "M5V 2T6", "", 0, 10},
        {"Tampere", "33100", "", 0, 13},
    };
    return list;
}

const std::vector<Country>& countries()
{
    // Positions matter: places() and countryOf use these indexes, so inserting or reordering
    // entries changes every country they refer to.
    static const std::vector<Country> list = {
        {"Srbija", "PU"},            // 0
        {"Hrvatska", ""},            // 1
        {"Slovenija", ""},           // 2
        {"Bosna i Hercegovina", ""}, // 3
        {"Crna Gora", ""},           // 4
        {"Severna Makedonija", ""},  // 5
        {"Mađarska", ""},            // 6
        {"Slovačka", ""},            // 7
        {"Češka", ""},               // 8
        {"Austrija", ""},            // 9
        {"Kanada", ""},              // 10
        {"SAD", ""},                 // 11
        {"Rusija", ""},              // 12
        {"Finska", ""},              // 13
        {"Švedska", ""},             // 14
        {"Nemačka", ""},             // 15
    };
    return list;
}

// Each set lists masculine given names, then feminine given names, then surnames.
const NameSet& nameSet(Origin origin)
{
    static const NameSet serbian = {
        {"Nikola",  "Miloš",    "Đorđe",     "Luka",  "Vuk",        "Stefan",    "Marko",   "Lazar",    "Nemanja",
         "Aleksa",  "Uroš",     "Dušan",     "Filip", "Petar",      "Strahinja", "Vukašin", "Mihajlo",  "Andrija",
         "Jovan",   "Matija",   "Ognjen",    "Srđan", "Dimitrije",  "Vasilije",  "Relja",   "Željko",   "Bojan",
         "Dejan",   "Vladimir", "Igor",      "Milan", "Aleksandar", "Nenad",     "Đurađ",   "Božidar",  "Mladen",
         "Predrag", "Goran",    "Danilo",    "Pavle", "Teodor",     "Viktor",    "Ilija",   "Miroslav", "Saša",
         "Zoran",   "Dragan",   "Branislav", "Todor", "Ljubomir"},
        {"Jelena",  "Milica", "Ana",     "Marija", "Teodora",  "Sara",    "Jovana",  "Katarina", "Tijana",  "Nevena",
         "Anđela",  "Dunja",  "Mina",    "Sofija", "Tamara",   "Ivana",   "Snežana", "Ljiljana", "Gordana", "Maša",
         "Đurđina", "Nataša", "Dragana", "Vesna",  "Kristina", "Isidora", "Lana",    "Una",      "Žaklina", "Mila"},
        {"Đorđević",   "Stojković",    "Šćepanović", "Živković",    "Čolić",      "Jovanović",  "Petrović",
         "Nikolić",    "Marković",     "Đokić",      "Ilić",        "Pavlović",   "Stanković",  "Milošević",
         "Kovačević",  "Popović",      "Savić",      "Todorović",   "Lukić",      "Ristić",     "Mitrović",
         "Radović",    "Simić",        "Božović",    "Tomić",       "Ćirić",      "Kostić",     "Marić",
         "Lazić",      "Đurić",        "Janković",   "Stevanović",  "Ćosić",      "Obradović",  "Vasić",
         "Grujić",     "Matić",        "Knežević",   "Šarić",       "Žarković",   "Nešić",      "Perić",
         "Zečević",    "Dimitrijević", "Vučković",   "Bošković",    "Radulović",  "Milenković", "Gajić",
         "Čović",      "Đukić",        "Šljivić",    "Vukadinović", "Prodanović", "Andrić",     "Jeremić",
         "Mladenović", "Filipović",    "Aćimović",   "Žugić"}};
    static const NameSet hungarian = {
        {"Dániel", "Ákos", "Attila", "Gábor", "László", "Zoltán", "Bence", "Márk", "Csaba", "Norbert"},
        {"Réka", "Eszter", "Zsófia", "Anikó", "Noémi", "Kitti"},
        {"Kovács", "Szabó", "Tóth", "Horváth", "Varga", "Kiss", "Molnár", "Németh", "Farkas", "Balogh", "Pap", "Juhász",
         "Szűcs", "Lakatos"}};
    static const NameSet northAmerican = {
        {"Ryan", "Connor", "Tyler", "Patrick", "Kevin", "Brendan", "Liam", "Sean", "Dylan", "Cole"},
        {"Emily", "Megan", "Kaitlyn", "Brianna"},
        {"O'Brien", "O'Connor", "O'Neill", "McDonald", "Sullivan", "Anderson", "Campbell", "D'Angelo", "Fraser",
         "MacLeod"}};
    static const NameSet finnish = {{"Mikko", "Jari", "Teemu", "Antti", "Ville", "Juha"},
                                    {"Aino", "Sanna", "Noora"},
                                    {"Virtanen", "Koskinen", "Mäkinen", "Järvinen", "Heikkilä", "Hämäläinen"}};
    static const NameSet swedish = {{"Erik", "Oskar", "Johan", "Anders", "Mattias"},
                                    {"Elin", "Maja", "Sofia"},
                                    {"Lindqvist", "Åberg", "Söderström", "Nyström", "Ekdahl"}};
    static const NameSet russian = {{"Dmitrij", "Aleksej", "Sergej", "Ivan", "Maksim"},
                                    {"Olga", "Irina", "Darja"},
                                    {"Ivanov", "Smirnov", "Kuznjecov", "Volkov", "Sokolov"}};
    static const NameSet slovak = {{"Tomáš", "Marek", "Juraj", "Peter", "Ľubomír"},
                                   {"Zuzana", "Lucia"},
                                   {"Hrušovský", "Kováč", "Šťastný", "Bartoš", "Ďurica"}};
    static const NameSet czech = {{"Jakub", "Jiří", "Ondřej", "Radek", "Vojtěch"},
                                  {"Tereza", "Kateřina"},
                                  {"Novák", "Dvořák", "Černý", "Procházka", "Růžička"}};
    static const NameSet slovenian = {{"Jure", "Matej", "Žiga", "Rok", "Anže"},
                                      {"Nina", "Špela"},
                                      {"Kranjc", "Kovačič", "Zupan", "Potočnik", "Jeglič"}};
    static const NameSet croatian = {{"Ivan", "Josip", "Tomislav", "Mario", "Krešimir"},
                                     {"Petra", "Lucija"},
                                     {"Horvat", "Babić", "Jurić", "Kovačić", "Grgić"}};
    switch (origin) {
    case Origin::Serbian:
        return serbian;
    case Origin::Hungarian:
        return hungarian;
    case Origin::NorthAmerican:
        return northAmerican;
    case Origin::Finnish:
        return finnish;
    case Origin::Swedish:
        return swedish;
    case Origin::Russian:
        return russian;
    case Origin::Slovak:
        return slovak;
    case Origin::Czech:
        return czech;
    case Origin::Slovenian:
        return slovenian;
    case Origin::Croatian:
        return croatian;
    }
    // An Origin value outside the listed cases falls back to the Serbian names.
    return serbian;
}

// Returns an index into countries(). Hungarian-origin players get Srbija, like Serbian ones.
int countryOf(Origin origin, Rng& rng)
{
    switch (origin) {
    case Origin::Serbian:
    case Origin::Hungarian:
        return 0;
    case Origin::NorthAmerican:
        // North Americans are Kanada (index 10) 60% of the time, otherwise SAD (11).
        return rng.chance(60) ? 10 : 11;
    case Origin::Finnish:
        return 13;
    case Origin::Swedish:
        return 14;
    case Origin::Russian:
        return 12;
    case Origin::Slovak:
        return 7;
    case Origin::Czech:
        return 8;
    case Origin::Slovenian:
        return 2;
    case Origin::Croatian:
        return 1;
    }
    return 0;
}

const std::vector<const char*>& streets()
{
    static const std::vector<const char*> list = {"Bulevar kralja Aleksandra",
                                                  "Knez Mihailova",
                                                  "Njegoševa",
                                                  "Cara Dušana",
                                                  "Vojvode Stepe",
                                                  "Kralja Petra I",
                                                  "Bulevar oslobođenja",
                                                  "Zmaj Jovina",
                                                  "Save Kovačevića",
                                                  "Đure Jakšića",
                                                  "Ćirila i Metodija",
                                                  "Nemanjina",
                                                  "Žarka Zrenjanina",
                                                  "Jug Bogdanova",
                                                  "Takovska",
                                                  "Šafarikova",
                                                  "Vuka Karadžića",
                                                  "Karađorđeva",
                                                  "Svetog Save",
                                                  "Nikole Tesle",
                                                  "Branka Ćopića",
                                                  "Gavrila Principa",
                                                  "Hajduk Veljkova",
                                                  "Omladinskih brigada",
                                                  "Jurija Gagarina",
                                                  "Kneza Miloša",
                                                  "Dositejeva",
                                                  "Stevana Sremca",
                                                  "Žička",
                                                  "Čika Ljubina",
                                                  "Trg slobode",
                                                  "Bulevar Mihajla Pupina"};
    return list;
}

const std::vector<const char*>& occupations()
{
    static const std::vector<const char*> list = {
        "učenik", "student", "profesionalni sportista", "ekonomista", "inženjer", "programer", "trener", "električar"};
    return list;
}

// Uniform pick from a table of UTF-8 strings; the table must not be empty.
QString pickName(const std::vector<const char*>& list, Rng& rng)
{
    return QString::fromUtf8(list[rng.index(list.size())]);
}

// Places without a phone area, such as the ones abroad, fall back to "011". E.g. area "021" with
// draws 345 and 7 gives "021/345-0007".
QString fixedPhone(const Place& place, Rng& rng)
{
    const QString area = place.phoneArea[0] ? QString::fromLatin1(place.phoneArea) : QStringLiteral("011");
    return QStringLiteral("%1/%2-%3")
        .arg(area)
        .arg(rng.range(200, 899))
        .arg(rng.range(0, 9999), 4, 10, QLatin1Char('0'));
}

// A random prefix from the list plus two groups of digits, e.g. "064/512-0098".
QString mobilePhone(Rng& rng)
{
    static const int prefixes[] = {60, 61, 62, 63, 64, 65, 66, 69};
    return QStringLiteral("0%1/%2-%3")
        .arg(prefixes[rng.index(std::size(prefixes))])
        .arg(rng.range(100, 999))
        .arg(rng.range(0, 9999), 4, 10, QLatin1Char('0'));
}

// A street with a house number from 1 to 180; 15% of addresses add an apartment, e.g. "Takovska
// 12/3".
QString streetAddress(Rng& rng)
{
    QString text = QString::fromUtf8(streets()[rng.index(streets().size())]) + QLatin1Char(' ') +
                   QString::number(rng.range(1, 180));
    if (rng.chance(15))
        text += QLatin1Char('/') + QString::number(rng.range(1, 40));
    return text;
}

// Folds a name into ASCII, e.g. "Đorđe Šarić" → "Djordje.Saric". Spaces become dots, and other
// ASCII punctuation except '.' and '-' is dropped.
QString asciiFold(const QString& text)
{
    QString out;
    // The extra four characters leave room for the two-letter expansions of đ, Đ and ß.
    out.reserve(text.size() + 4);
    for (QChar c : text) {
        switch (c.unicode()) {
        case 0x0111: // đ
            out += QLatin1String("dj");
            continue;
        case 0x0110: // Đ
            out += QLatin1String("Dj");
            continue;
        case 0x00DF: // ß
            out += QLatin1String("ss");
            continue;
        default:
            break;
        }
        if (c.unicode() < 128) {
            if (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-'))
                out += c;
            else if (c == QLatin1Char(' '))
                out += QLatin1Char('.');
            continue;
        }
        // č, š, ž, á, ő ... : keep the base letter of the canonical decomposition.
        const QString base = QString(c).normalized(QString::NormalizationForm_D);
        if (!base.isEmpty() && base.at(0).unicode() < 128 && base.at(0).isLetter())
            out += base.at(0);
    }
    return out;
}

} // namespace demo
