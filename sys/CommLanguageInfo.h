#ifndef COMMLANGUAGEINFO_H
#define COMMLANGUAGEINFO_H

#include <QString>

// One registered interface language of the facade's language table.
struct STR_LANGUAGE_INFO
{
    int id = 0;          // language id 0..13
    QString name;        // display name in the language list
    QString fontFamily;  // font family applied with this language
    QString qmPath;      // full path of the translation catalogue
};

#endif // COMMLANGUAGEINFO_H
