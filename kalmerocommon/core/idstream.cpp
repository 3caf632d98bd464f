#include "idstream.h"

#include <errno.h>
#include <io.h>
#include <math.h>
#include <new>
#include <string.h>

#include "commdef.h"

namespace {

// Object records nest (a job holds lists of branches holding lists of sections ...) but
// never this deep; a damaged file could otherwise nest records until the stack is gone.
const int MaxObjectDepth = 256;

size_t DefaultWrite(const void* data, size_t size, size_t count, FILE* file)
{
    return fwrite(data, size, count, file);
}

IdStreamWriteFunction volatile writeFunction = DefaultWrite;

// errno for a failure of a Win32 file call, so that the status keeps one kind of number.
int ErrnoFromWin32(DWORD error)
{
    switch (error)
    {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_CURRENT_DIRECTORY:
        return EACCES;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    default:
        return EIO;
    }
}

}  // namespace

IdStreamWriteFunction SetIdStreamWriteFunction(IdStreamWriteFunction function)
{
    IdStreamWriteFunction previous = writeFunction;
    writeFunction = function ? function : DefaultWrite;
    return previous;
}

// ---------------------------------------------------------------------------------------

CIdStream::CIdStream()
    : HFile(nullptr), Registrations(10, 5, 1), Writing(FALSE), useTmpFile(FALSE), Status(0), SavedErrno(0), Depth(0)
{
}

CIdStream::~CIdStream()
{
    if (HFile != nullptr)
    {
        if (Writing)
            TRACE_C("CIdStream::~CIdStream() - pri ukladani soboru je nutne osetrit navratovou hodnotu Close2()!");
        else
            Close2();
    }
}

BOOL CIdStream::Fail(int code, int errorNumber)
{
    // The first failure is the one the caller reports.
    if (Status == 0)
    {
        Status = code;
        SavedErrno = errorNumber;
    }
    return FALSE;
}

void CIdStream::SetStatus(int code, int errorNumber)
{
    Status = code;
    SavedErrno = errorNumber;
}

long CIdStream::Offset()
{
    return HFile ? ftell(HFile) : -1L;
}

// ---------------------------------------------------------------------------------------
// Registration

CIdStreamItem* CIdStream::AddRegistration(WORD classId, WORD version, IdStreamCreateFunction create,
                                          IdStreamLoadFunction load, IdStreamStoreFunction store)
{
    CIdStreamItem* item = new (std::nothrow) CIdStreamItem;
    if (item == nullptr)
    {
        AfxMessageBox("Nedostatek pameti", MB_OK);
        return nullptr;
    }
    item->ClassID = classId;
    item->Version = version;
    item->Create = create;
    item->Load = load;
    item->Store = store;
    if (Registrations.Add(item) < 0)
    {
        delete item;
        return nullptr;
    }
    return item;
}

CIdStreamItem* CIdStream::FindStoreRegistration(WORD classId)
{
    for (int i = 0; i < Registrations.Count; i++)
    {
        CIdStreamItem* item = Registrations.At(i);
        if (item->ClassID == classId && item->Store != nullptr) return item;
    }
    return nullptr;
}

CIdStreamItem* CIdStream::FindRegistration(WORD classId, WORD version)
{
    for (int i = 0; i < Registrations.Count; i++)
    {
        CIdStreamItem* item = Registrations.At(i);
        if (item->ClassID == classId && item->Version == version) return item;
    }
    return nullptr;
}

BOOL CIdStream::RegisterClass(WORD classId, WORD version, IdStreamCreateFunction create, IdStreamLoadFunction load,
                              IdStreamStoreFunction store)
{
    if (classId == 0 || load == nullptr || store == nullptr)
    {
        TRACE_ERROR("Chybne parametry pro registraci tridy");
        return FALSE;
    }
    if (FindStoreRegistration(classId) != nullptr)
    {
        TRACE_ERROR("Trida ClassId = " << classId << " ma uz registrovane metody pro Store/Load");
        return FALSE;
    }
    if (AddRegistration(classId, version, create, load, store) == nullptr) return FALSE;
    return Registrations.State == etNone;
}

BOOL CIdStream::RegisterLoad(WORD classId, WORD version, IdStreamCreateFunction create, IdStreamLoadFunction load)
{
    if (classId == 0 || load == nullptr)
    {
        TRACE_ERROR("Chybne parametry pro registraci tridy");
        return FALSE;
    }
    if (FindRegistration(classId, version) != nullptr)
    {
        TRACE_ERROR("Trida ClassId = " << classId << " ma uz registrovanu metodu Load pro verzi = " << version);
        return FALSE;
    }
    if (AddRegistration(classId, version, create, load, nullptr) == nullptr) return FALSE;
    return Registrations.State == etNone;
}

// ---------------------------------------------------------------------------------------
// Opening and closing

CString CIdStream::GetWorkFileName() const
{
    if (useTmpFile) return FileName + ".tmp";
    return FileName;
}

BOOL CIdStream::Open(const char* fileName, const char* mode, BOOL tmpFile)
{
    if (HFile != nullptr)
    {
        // An unfinished operation is abandoned; an unfinished save never replaces its target.
        TRACE_ERROR("CIdStream::Open() - predchozi soubor " << (LPCSTR)GetWorkFileName() << " nebyl uzavren");
        fclose(HFile);
        HFile = nullptr;
        if (Writing && useTmpFile) remove(GetWorkFileName());
    }
    Writing = (mode != nullptr && (mode[0] == 'w' || mode[0] == 'a')) ? TRUE : FALSE;
    if (tmpFile && !Writing)
    {
        TRACE_ERROR("CIdStream::Open() - 'useTmpFile' ma smysl pouze pri zapisu do souboru!");
        tmpFile = FALSE;
    }
    FileName = fileName ? fileName : "";
    useTmpFile = tmpFile ? TRUE : FALSE;
    Depth = 0;
    CString workName = GetWorkFileName();
    errno = 0;
    HFile = (fileName != nullptr && mode != nullptr) ? fopen(workName, mode) : nullptr;
    if (HFile != nullptr)
    {
        Status = 0;
        SavedErrno = 0;
        return TRUE;
    }
    int error = errno ? errno : EINVAL;
    Status = idsOpen;
    SavedErrno = error;
    if (error == ENOENT)
        TRACE_INFO("CIdStream::Open() - volání fopen pro soubor " << (LPCSTR)workName << " selhalo! Chyba: (" << error
                                                                   << ") " << strerror(error));
    else
        TRACE_ERROR("CIdStream::Open() - volání fopen pro soubor " << (LPCSTR)workName << " selhalo! Chyba: (" << error
                                                                    << ") " << strerror(error));
    Writing = FALSE;
    FileName.Empty();
    useTmpFile = FALSE;
    return FALSE;
}

BOOL CIdStream::Close2()
{
    if (HFile == nullptr)
    {
        TRACE_ERROR("CIdStream::Close2() - HFile == NULL");
        return FALSE;
    }
    CString target = FileName;
    CString workName = GetWorkFileName();
    BOOL withWorkFile = useTmpFile;

    if (Writing && Status == 0)
    {
        // Everything written must be on the disk before the work file takes the target's place.
        errno = 0;
        if (fflush(HFile) != 0)
        {
            int error = errno ? errno : EIO;
            Fail(idsWrite, error);
            TRACE_ERROR("Chyba pri zapisu do souboru. Chyba: (" << error << ") " << strerror(error));
        }
        else if (_commit(_fileno(HFile)) != 0)
        {
            int error = errno ? errno : EIO;
            Fail(idsClose, error);
            TRACE_ERROR("CIdStream::Close2() - volání fclose selhalo! Chyba: (" << error << ") " << strerror(error));
        }
    }
    errno = 0;
    int closed = fclose(HFile);
    HFile = nullptr;
    FileName.Empty();
    useTmpFile = FALSE;
    BOOL writing = Writing;
    Writing = FALSE;
    if (closed != 0)
    {
        int error = errno ? errno : EIO;
        Fail(idsClose, error);
        TRACE_ERROR("CIdStream::Close2() - volání fclose selhalo! Chyba: (" << error << ") " << strerror(error));
        return FALSE;
    }
    if (!withWorkFile || !writing) return Status == 0;

    if (Status == idsInterrupted)
    {
        remove(workName);
        return FALSE;
    }
    if (Status != 0)
    {
        TRACE_ERROR("CIdStream::Close2() - soubor nebude presunut, stream Status: " << Status);
        return FALSE;
    }
    // One step that either leaves the old file or puts the new one in its place: the target
    // is never missing, whatever fails.
    if (!MoveFileExA(workName, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    {
        int error = ErrnoFromWin32(GetLastError());
        Fail(idsMove, error);
        TRACE_ERROR("CIdStream::Close2() - nelze prejmenovat soubor! Chyba: (" << error << ") " << strerror(error));
        return FALSE;
    }
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Objects

BOOL CIdStream::Put(const CRoot& object)
{
    if (Status != 0) return FALSE;
    WORD classId = object.GetClassID();
    CIdStreamItem* registration = FindStoreRegistration(classId);
    if (registration == nullptr)
    {
        Fail(idsRegistration, 0);
        TRACE_ERROR("Nebyla nalezena registrace pro tridu s ClassID = " << classId);
        return FALSE;
    }
    WORD version = registration->Version;
    if (!Write(&classId, 2) || !Write(&version, 2)) return FALSE;
    if (registration->Store(&object, *this)) return TRUE;
    // An object that could not be stored leaves a file that cannot be read back: the save has
    // failed even when the class did not say why, and must not replace the previous file.
    if (Status == 0)
    {
        Fail(idsWrite, 0);
        TRACE_ERROR("Objekt s ClassID = " << classId << " nebyl ulozen");
    }
    return FALSE;
}

BOOL CIdStream::PutPtr(const CRoot* object)
{
    if (object != nullptr) return Put(*object);
    const WORD nullRecord[2] = {0, 0xFFFF};
    return Write(&nullRecord[0], 2) && Write(&nullRecord[1], 2);
}

BOOL CIdStream::LoadBody(CIdStreamItem* registration, CRoot* object)
{
    if (Depth >= MaxObjectDepth)
    {
        Fail(idsRead, 0);
        TRACE_ERROR("Objekty v souboru jsou vnoreny prilis hluboko, soubor je poskozen. Offset = " << Offset());
        return FALSE;
    }
    Depth++;
    BOOL loaded = registration->Load(object, *this);
    Depth--;
    if (!loaded && Status == 0)
    {
        // The class found the data wrong; nothing after it can be trusted either.
        Fail(idsRead, 0);
        TRACE_ERROR("Objekt s ClassID = " << registration->ClassID << " a verzi = " << registration->Version
                                          << " nebyl nacten. Offset = " << Offset());
    }
    return loaded;
}

BOOL CIdStream::Get(CRoot& object, BOOL* isNull)
{
    if (Status != 0) return FALSE;
    if (isNull) *isNull = FALSE;
    WORD expected = object.GetClassID();
    WORD classId = 0, version = 0;
    if (!Read(&classId, 2) || !Read(&version, 2)) return FALSE;
    if (classId == 0 && (version == 0xFFFF || isNull != nullptr))
    {
        if (isNull) *isNull = TRUE;
        return TRUE;
    }
    if (classId != expected)
    {
        Fail(idsRegistration, 0);
        TRACE_ERROR("Na pos " << Offset() << " je ocekavan objekt s ClassID = " << expected
                              << ", ale byl nalezen objekt s ClassID = " << classId);
        return FALSE;
    }
    CIdStreamItem* registration = FindRegistration(classId, version);
    if (registration == nullptr)
    {
        Fail(idsRegistration, 0);
        TRACE_ERROR("Nebyla nalezena registrace pro tridu s ClassId = " << classId << " a verzi = " << version);
        return FALSE;
    }
    return LoadBody(registration, &object);
}

BOOL CIdStream::GetNew(CRoot*& object, BOOL* isNull)
{
    object = nullptr;
    if (Status != 0) return FALSE;
    if (isNull) *isNull = FALSE;
    long start = Offset();
    WORD classId = 0, version = 0;
    if (!Read(&classId, 2) || !Read(&version, 2)) return FALSE;
    if (classId == 0)
    {
        if (isNull) *isNull = TRUE;
        return TRUE;
    }
    CIdStreamItem* registration = FindRegistration(classId, version);
    if (registration == nullptr || registration->Create == nullptr)
    {
        Fail(idsRegistration, 0);
        TRACE_ERROR("Nebyla nalezena registrace pro tridu s ClassId = " << classId << " a verzi = " << version
                                                                          << "; pos " << start);
        return FALSE;
    }
    CRoot* created = registration->Create();
    if (created == nullptr)
    {
        AfxMessageBox("Nedostatek pameti", MB_OK);
        return FALSE;
    }
    if (!LoadBody(registration, created))
    {
        delete created;
        return FALSE;
    }
    object = created;
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Raw transfer

BOOL CIdStream::RawRead(void* buffer, size_t length, bool dosForm)
{
    if (Status != 0) return FALSE;
    if (HFile == nullptr)
    {
        TRACE_ERROR("Stream nema platny handle souboru");
        return FALSE;
    }
    if (length == 0) return TRUE;
    errno = 0;
    if (fread(buffer, length, 1, HFile) == 1) return TRUE;
    int error = errno;
    bool atEnd = feof(HFile) != 0;
    Fail(idsRead, error);
    if (dosForm || !atEnd)
        TRACE_ERROR("Chyba pri cteni ze souboru. Chyba: (" << error << ") " << strerror(error));
    else
        TRACE_ERROR("Chyba pri cteni ze souboru. Neocekavany konec souboru. Chyba: (" << error << ") "
                                                                                 << strerror(error));
    return FALSE;
}

BOOL CIdStream::Read(void* buffer, WORD length)
{
    return RawRead(buffer, length, false);
}

BOOL CIdStream::Write(const void* buffer, WORD length)
{
    if (Status != 0) return FALSE;
    if (HFile == nullptr)
    {
        TRACE_ERROR("Stream nema platny handle souboru");
        return FALSE;
    }
    if (length == 0) return TRUE;
    errno = 0;
    if (writeFunction(buffer, length, 1, HFile) == 1) return TRUE;
    int error = errno ? errno : EIO;
    Fail(idsWrite, error);
    TRACE_ERROR("Chyba pri zapisu do souboru. Chyba: (" << error << ") " << strerror(error));
    return FALSE;
}

BOOL CIdStream::Read(double* buffer, WORD length)
{
    if (Status != 0) return FALSE;
    if (length != 8)
    {
        TRACE_ERROR("Chybna velikost v CIdStream::Read(double *buffer, WORD len); len=" << length);
        return FALSE;
    }
    // Judged by its bits first: loading a signalling NaN into the FPU would trap with the
    // exceptions the program unmasks.
    unsigned char bytes[8];
    if (!RawRead(bytes, 8, false)) return FALSE;
    if ((bytes[7] & 0x7F) == 0x7F && (bytes[6] & 0xF0) == 0xF0)
    {
        *buffer = NoValue;
        return TRUE;
    }
    // A subnormal number (exponent bits all zero, fraction not) traps on the FPU's underflow
    // exception as well: it is read as the zero it practically is.
    if ((bytes[7] & 0x7F) == 0 && (bytes[6] & 0xF0) == 0 &&
        (bytes[6] & 0x0F || bytes[5] || bytes[4] || bytes[3] || bytes[2] || bytes[1] || bytes[0]))
    {
        *buffer = 0.0;
        return TRUE;
    }
    double value;
    memcpy(&value, bytes, 8);
    *buffer = SanitizeDouble(value);
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Strings

BOOL CIdStream::WriteCounted(const char* text, size_t length, bool shortForm)
{
    if (Status != 0) return FALSE;
    size_t limit = shortForm ? 255 : 65535;
    if (length > limit)
    {
        // A cut length would make the rest of the file unreadable: the save fails instead.
        Fail(idsWrite, 0);
        TRACE_ERROR("Retezec je pro ulozeni prilis dlouhy (" << (unsigned)length << " znaku, nejvice " << (unsigned)limit
                                                              << ")");
        return FALSE;
    }
    BOOL written;
    if (shortForm)
    {
        BYTE count = (BYTE)length;
        written = Write(&count, 1);
    }
    else
    {
        WORD count = (WORD)length;
        written = Write(&count, 2);
    }
    if (written && length > 0) written = Write(text, (WORD)length);
    return written;
}

BOOL CIdStream::WriteString(const CString& text)
{
    return WriteCounted(text, (size_t)text.GetLength(), false);
}

BOOL CIdStream::WriteString(const char* text)
{
    return WriteCounted(text, text ? strlen(text) : 0, false);
}

BOOL CIdStream::WriteShortString(const CString& text)
{
    return WriteCounted(text, (size_t)text.GetLength(), true);
}

BOOL CIdStream::WriteShortString(const char* text)
{
    return WriteCounted(text, text ? strlen(text) : 0, true);
}

BOOL CIdStream::ReadCounted(CString& text, bool shortForm)
{
    WORD length = 0;
    if (!Read(&length, shortForm ? 1 : 2)) return FALSE;
    if (length == 0)
    {
        text.Empty();
        return TRUE;
    }
    char* characters = text.GetBufferSetLength(length);
    BOOL read = Read(characters, length);
    text.ReleaseBuffer(read ? length : 0);
    return read;
}

BOOL CIdStream::ReadString(CString& text)
{
    return ReadCounted(text, false);
}

BOOL CIdStream::ReadString(char* buffer, WORD size)
{
    if (Status != 0) return FALSE;
    if (size != 0) buffer[0] = '\0';
    WORD length = 0;
    if (!Read(&length, 2)) return FALSE;
    if ((unsigned)length + 1 > size)
    {
        Fail(idsRead, 0);
        TRACE_ERROR("Prekrocena delka retezce. Offset = " << Offset());
        return FALSE;
    }
    if (length == 0) return TRUE;
    if (!Read(buffer, length))
    {
        buffer[0] = '\0';
        return FALSE;
    }
    buffer[length] = '\0';
    return TRUE;
}

BOOL CIdStream::ReadShortString(CString& text)
{
    return ReadCounted(text, true);
}

BOOL CIdStream::ReadShortString(char* buffer, BYTE size)
{
    if (Status != 0) return FALSE;
    BYTE length = 0;
    if (!Read(&length, 1)) return FALSE;
    unsigned surplus = 0;
    unsigned room = size > 0 ? size - 1u : 0u;
    if (length > room)
    {
        surplus = length - room;
        length = (BYTE)room;
        TRACE_ERROR("Prekrocena delka retezce. Retezec nebude nacten cely. Upozornete Kalmero na tento problem!!! Offset = "
                    << Offset());
    }
    BOOL read = Read(buffer, length);
    if (size > 0) buffer[read ? length : 0] = '\0';
    if (read && surplus > 0)
    {
        // The rest of the string is skipped so that the next value is read from its place.
        char skipped[256];
        read = Read(skipped, (WORD)surplus);
    }
    return read;
}

// ---------------------------------------------------------------------------------------
// Values of the DOS-era files

BOOL CIdStream::ReadByte(int& value)
{
    unsigned char byte;
    if (!RawRead(&byte, 1, true)) return FALSE;
    value = byte;
    return TRUE;
}

BOOL CIdStream::ReadShortInt(int& value)
{
    signed char byte;
    if (!RawRead(&byte, 1, true)) return FALSE;
    value = byte;
    return TRUE;
}

BOOL CIdStream::ReadWord(int& value)
{
    unsigned char bytes[2];
    if (!RawRead(bytes, 2, true)) return FALSE;
    value = bytes[0] | (bytes[1] << 8);
    return TRUE;
}

BOOL CIdStream::ReadReal48(double& value)
{
    unsigned char bytes[6];
    if (!RawRead(bytes, 6, true)) return FALSE;
    if (bytes[0] == 0)
    {
        value = 0.0;
        return TRUE;
    }
    // Exponent byte, then a 39-bit mantissa (least significant byte first) and the sign in
    // the top bit of the last byte: s * 2^(e - 129) * (1 + m / 2^39). The range stays far
    // inside the double's, so nothing here can overflow or underflow.
    unsigned long long mantissa = (unsigned long long)bytes[1] | ((unsigned long long)bytes[2] << 8) |
                                  ((unsigned long long)bytes[3] << 16) | ((unsigned long long)bytes[4] << 24) |
                                  ((unsigned long long)(bytes[5] & 0x7F) << 32);
    double result = ldexp(1.0 + (double)mantissa / 549755813888.0, (int)bytes[0] - 129);
    if (bytes[5] & 0x80) result = -result;
    // The old programs marked a missing value with the most negative reals.
    if (result < -1.5e38) result = NoValue;
    value = result;
    return TRUE;
}

BOOL CIdStream::ReadDosString(char* destination, BYTE fieldSize)
{
    if (Status != 0) return FALSE;
    if (fieldSize == 0) return TRUE;
    unsigned char field[256];
    if (!Read(field, fieldSize))
    {
        destination[0] = '\0';
        return FALSE;
    }
    unsigned length = field[0];
    if (length > fieldSize - 1u) length = fieldSize - 1u;
    unsigned i = 0;
    for (; i < length && field[1 + i] != 0; i++) destination[i] = (char)field[1 + i];
    destination[i] = '\0';
    DosCodeTable().Translate(destination);
    return TRUE;
}

BOOL CIdStream::ReadDosShortString(CString& text)
{
    if (!ReadShortString(text)) return FALSE;
    DosCodeTable().Translate(text);
    return TRUE;
}

BOOL CIdStream::ReadDosShortString(char* buffer, BYTE size)
{
    if (!ReadShortString(buffer, size)) return FALSE;
    if (size > 0) DosCodeTable().Translate(buffer);
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Texts for the user

CString CIdStream::GetStatusText() const
{
    switch (Status)
    {
    case idsOpen: return "Chyba při otevírání souboru";
    case idsRegistration: return "Chyba v metode Get/Put, chybí registrace třídy";
    case idsInterrupted: return "Načítání bylo přerušeno";
    case idsRead: return "Chyba při čtení ze souboru";
    case idsWrite: return "Chyba při zápisu do souboru";
    case idsClose: return "Chyba při zavírání souboru";
    case idsMove: return "Chyba při přesunu souboru";
    default: return "";
    }
}

CString CIdStream::GetErrnoText() const
{
    if (SavedErrno == 0) return "";
    return strerror(SavedErrno);
}

// ---------------------------------------------------------------------------------------
// DOS code page

CCodeTable::CCodeTable()
{
    for (int i = 0; i < 256; i++) Table[i] = (unsigned char)i;
    // Kamenický positions of the Czech and Slovak letters and of the degree sign; the
    // literals are compiled to code page 1250.
    static const struct
    {
        unsigned char dos;
        char win;
    } pairs[] = {
        {0x80, 'Č'}, {0x81, 'ü'}, {0x82, 'é'}, {0x83, 'ď'}, {0x84, 'ä'}, {0x85, 'Ď'}, {0x86, 'Ť'}, {0x87, 'č'},
        {0x88, 'ě'}, {0x89, 'Ě'}, {0x8A, 'Ĺ'}, {0x8B, 'Í'}, {0x8C, 'ľ'}, {0x8D, 'ĺ'}, {0x8E, 'Ä'}, {0x8F, 'Á'},
        {0x90, 'É'}, {0x91, 'ž'}, {0x92, 'Ž'}, {0x93, 'ô'}, {0x94, 'ö'}, {0x95, 'Ó'}, {0x96, 'ů'}, {0x97, 'Ú'},
        {0x98, 'ý'}, {0x99, 'Ö'}, {0x9A, 'Ü'}, {0x9B, 'Š'}, {0x9C, 'Ľ'}, {0x9D, 'Ý'}, {0x9E, 'Ř'}, {0x9F, 'ť'},
        {0xA0, 'á'}, {0xA1, 'í'}, {0xA2, 'ó'}, {0xA3, 'ú'}, {0xA4, 'ň'}, {0xA5, 'Ň'}, {0xA6, 'Ů'}, {0xA7, 'Ô'},
        {0xA8, 'š'}, {0xA9, 'ř'}, {0xAA, 'ŕ'}, {0xAB, 'Ŕ'}, {0xF8, '°'},
    };
    for (const auto& pair : pairs) Table[pair.dos] = (unsigned char)pair.win;
}

void CCodeTable::Translate(char* text) const
{
    if (text == nullptr) return;
    for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p != 0; p++) *p = Table[*p];
}

void CCodeTable::Translate(CString& text) const
{
    int length = text.GetLength();
    if (length == 0) return;
    char* characters = text.GetBuffer(length);
    for (int i = 0; i < length; i++)
        characters[i] = (char)Table[(unsigned char)characters[i]];
    text.ReleaseBuffer(length);
}

const CCodeTable& DosCodeTable()
{
    static const CCodeTable table;
    return table;
}
