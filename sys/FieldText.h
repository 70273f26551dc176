#ifndef FIELDTEXT_H
#define FIELDTEXT_H

#include <QString>

// The UTF-8 text of a fixed-width byte field: up to its first zero byte, never more than
// `width` bytes (a text that fills its field has no terminator). A null field gives empty text.
QString fieldText(const char *field, int width);

// Copies at most `width` bytes of the UTF-8 form of `text` into `field`, stopping at a zero
// byte; the rest of the field is zero-filled. A text that fills the field keeps no terminator.
void copyFieldText(char *field, int width, const QString &text);

#endif // FIELDTEXT_H
