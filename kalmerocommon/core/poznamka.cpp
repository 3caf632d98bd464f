#include "poznamka.h"

#include <new>
#include <string.h>

CPoznamka::CPoznamka() : Length(0), Text(nullptr), Companion(0)
{
}

CPoznamka::~CPoznamka()
{
    Length = 0;
    Companion = 0;
    delete[] Text;
    Text = nullptr;
}

void CPoznamka::SetText(const char* text)
{
    delete[] Text;
    Text = nullptr;
    Length = 0;
    if (text == nullptr) return;
    size_t length = strlen(text);
    if (length > 65534) length = 65534;
    Text = new char[length + 1];
    memcpy(Text, text, length);
    Text[length] = '\0';
    Length = (WORD)(length + 1);
}

BOOL CPoznamka::Store(CIdStream& stream) const
{
    // The stored length counts the text as it is now, with its zero.
    WORD length = Length;
    if (Text != nullptr)
    {
        size_t characters = strlen(Text);
        if (characters > 65534)
        {
            TRACE_ERROR("Poznamka je pro ulozeni prilis dlouha (" << (unsigned)characters << " znaku)");
            return FALSE;
        }
        length = (WORD)(characters + 1);
    }
    else
        length = 0;
    Length = length;
    if (!stream.Write(&length, 2)) return FALSE;
    if (!stream.Write(&Companion, 2)) return FALSE;
    if (length != 0 && Text != nullptr && !stream.Write(Text, length)) return FALSE;
    return TRUE;
}

BOOL CPoznamka::Load(CIdStream& stream)
{
    WORD length = 0, companion = 0;
    if (!stream.Read(&length, 2)) return FALSE;
    if (!stream.Read(&companion, 2)) return FALSE;
    return ReadText(stream, length, companion, FALSE);
}

BOOL CPoznamka::ReadText(CIdStream& stream, WORD length, WORD companion, BOOL keepLineBreaks)
{
    Length = length;
    Companion = companion;
    if (length == 0) return TRUE;
    char* text = new (std::nothrow) char[(size_t)length + 1];
    if (text == nullptr) return FALSE;
    delete[] Text;
    Text = text;
    // The extra byte terminates the text even when the file's own zero is missing.
    Text[length] = '\0';
    Text[0] = '\0';
    BOOL read = stream.Read(Text, length);
    if (!read)
    {
        Text[0] = '\0';
        return FALSE;
    }
    if (!keepLineBreaks) RemoveLineBreaks();
    return read;
}

void CPoznamka::RemoveLineBreaks()
{
    if (Length == 0 || Text == nullptr) return;
    char* text = new (std::nothrow) char[Length];
    if (text == nullptr) return;
    WORD kept = 0;
    // Everything but the last stored byte (the zero), so a damaged text without its zero
    // still ends where the record says.
    for (WORD i = 0; i + 1 < Length; i++)
    {
        char c = Text[i];
        if (c != '\r' && c != '\n') text[kept++] = c;
    }
    text[kept] = '\0';
    delete[] Text;
    Text = text;
    Length = kept;
}

BOOL CPoznamka::Register(CIdStream& stream)
{
    return stream.RegisterClass(ClassID, 0, IdStreamNew<CPoznamka>, IdStreamLoad<CPoznamka>,
                                IdStreamStore<CPoznamka>);
}
