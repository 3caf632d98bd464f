#include "UdajeZakazky.h"

#include <stdio.h>
#include <string.h>

#include "printres.h"
#include "ptools.h"
#include "regtransfer.h"

namespace {

const char* const kZakMark = "Údaje zakázky";
const char* const kAutorKey = "UdajeProTisk";
const int kZakValueMax = 1024;

BOOL ReadWholeFile(const char* path, CString& contents, CString& reason)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        reason = SystemErrorText(GetLastError());
        return FALSE;
    }
    DWORD size = GetFileSize(file, nullptr);
    if (size == INVALID_FILE_SIZE || size > 16 * 1024 * 1024)
    {
        reason = SystemErrorText(size == INVALID_FILE_SIZE ? GetLastError() : ERROR_FILE_TOO_LARGE);
        CloseHandle(file);
        return FALSE;
    }
    char* buffer = contents.GetBuffer(static_cast<int>(size) + 1);
    DWORD read = 0;
    BOOL ok = ReadFile(file, buffer, size, &read, nullptr);
    DWORD error = GetLastError();
    CloseHandle(file);
    // A zero byte ends the text, as it would for a reader of text lines.
    buffer[ok ? read : 0] = 0;
    contents.ReleaseBuffer();
    if (!ok)
    {
        reason = SystemErrorText(error);
        return FALSE;
    }
    return TRUE;
}

// Next line of the text from `position` without its line end; FALSE at the end of the text.
BOOL NextLine(const CString& text, int& position, CString& line)
{
    int length = text.GetLength();
    if (position >= length) return FALSE;
    int end = text.Find('\n', position);
    if (end < 0) end = length;
    line = text.Mid(position, end - position);
    if (!line.IsEmpty() && line[line.GetLength() - 1] == '\r') line = line.Left(line.GetLength() - 1);
    position = end + 1;
    return TRUE;
}

void AppendLine(CString& out, const char* text)
{
    out += text;
    out += "\r\n";
}

}  // namespace

CString SystemErrorText(DWORD error)
{
    char buffer[512];
    buffer[0] = 0;
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, buffer,
                             sizeof(buffer), nullptr);
    if (n == 0) FormatBuffer(buffer, sizeof(buffer), "%lu", static_cast<unsigned long>(error));
    CString text = buffer;
    text.TrimRight("\r\n");
    return text;
}

int ReadZakFile(const char* path, structZakData& data, CString& reason)
{
    CString contents;
    if (!ReadWholeFile(path, contents, reason)) return zakCannotOpen;
    int position = 0;
    CString line;
    if (!NextLine(contents, position, line) || line != kZakMark) return zakNotZakFile;
    while (NextLine(contents, position, line))
    {
        line.Trim();
        if (line.IsEmpty() || line[0] == ';') continue;
        int equals = line.Find('=');
        if (equals < 0) continue;
        CString key = line.Left(equals);
        // The value is everything after the first '=': a building named "Dům = nový" keeps its
        // whole name.
        CString value = line.Mid(equals + 1);
        if (value.GetLength() > kZakValueMax) value = value.Left(kZakValueMax);
        if (key == "archiv")
            data.archiv = value;
        else if (key == "stavba")
            data.stavba = value;
        else if (key == "misto")
            data.misto = value;
        else if (key == "investor")
            data.investor = value;
        else if (key == "datum")
            data.datum = value;
        else if (key == "poznamka")
        {
            // The note's further lines are taken as they are, comments included.
            CString note = value;
            while (NextLine(contents, position, line))
            {
                note += "\r\n";
                note += line;
            }
            data.poznamka = note;
        }
    }
    return zakOK;
}

int WriteZakFile(const char* path, const structZakData& data, CString& reason)
{
    CString out;
    AppendLine(out, kZakMark);
    AppendLine(out, "");
    AppendLine(out, "; Údaje zakázky - uvodni znacka souboru. Bez ni nebude soubor nacten");
    AppendLine(out, "");
    AppendLine(out, "; znak ';' uvozuje komentar, radek zacinajici znakem ';' nebude nacten");
    AppendLine(out, "");
    const char* keys[5] = {"archiv", "stavba", "misto", "investor", "datum"};
    const CString* values[5] = {&data.archiv, &data.stavba, &data.misto, &data.investor, &data.datum};
    for (int i = 0; i < 5; i++)
    {
        CString comment = ";";
        comment += keys[i];
        AppendLine(out, comment);
        CString entry = keys[i];
        entry += "=";
        entry += *values[i];
        AppendLine(out, entry);
        AppendLine(out, "");
    }
    AppendLine(out, ";poznamka");
    CString note = data.poznamka;
    note.Remove('\r');
    note.Replace("\n", "\r\n");
    CString entry = "poznamka=";
    entry += note;
    AppendLine(out, entry);

    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        reason = SystemErrorText(GetLastError());
        return zakCannotOpen;
    }
    DWORD written = 0;
    BOOL ok = WriteFile(file, static_cast<LPCSTR>(out), out.GetLength(), &written, nullptr) &&
              written == static_cast<DWORD>(out.GetLength());
    DWORD error = GetLastError();
    if (!CloseHandle(file) && ok)
    {
        ok = FALSE;
        error = GetLastError();
    }
    if (!ok)
    {
        reason = SystemErrorText(error);
        return zakCannotOpen;
    }
    return zakOK;
}

CString ZakFilePathFor(const char* chosenPath)
{
    char folder[MAX_PATH * 2], name[MAX_PATH * 2];
    GetFileDirectory(chosenPath, folder);
    GetFileName(chosenPath, name);
    char* dot = strrchr(name, '.');
    if (dot) *dot = 0;
    CString path = folder;
    path += "\\";
    path += name;
    path += ".zak";
    return path;
}

CString PrintDataRegistryRoot()
{
    char folder[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) folder[0] = 0;
    for (int cut = 0; cut < 2; cut++)
    {
        char* slash = strrchr(folder, '\\');
        if (slash)
            *slash = 0;
        else
            folder[0] = 0;
    }
    CString shared = folder;
    shared += "\\spolecne\\";
    CString root;
    DejNazevRegistru(shared, root);
    if (root.IsEmpty()) root = "KALMERO";
    return root;
}

void ReadAutorData(const char* root, structAutorData& data)
{
    RegTransferCString(1, root, kAutorKey, nullptr, "Zpracovatel", &data.zpracovatel);
    RegTransferCString(1, root, kAutorKey, nullptr, "Projektant", &data.projektant);
    RegTransferCString(1, root, kAutorKey, nullptr, "Web", &data.web);
    RegTransferCString(1, root, kAutorKey, nullptr, "Email", &data.email);
    RegTransferCString(1, root, kAutorKey, nullptr, "Telefon", &data.telefon);
    RegTransferDword(1, root, kAutorKey, nullptr, "index1", &data.index1);
    RegTransferDword(1, root, kAutorKey, nullptr, "index2", &data.index2);
    RegTransferDword(1, root, kAutorKey, nullptr, "index3", &data.index3);
}

void WriteAutorData(const char* root, const structAutorData& data)
{
    structAutorData copy = data;
    RegTransferCString(0, root, kAutorKey, nullptr, "Zpracovatel", &copy.zpracovatel);
    RegTransferCString(0, root, kAutorKey, nullptr, "Projektant", &copy.projektant);
    RegTransferCString(0, root, kAutorKey, nullptr, "Web", &copy.web);
    RegTransferCString(0, root, kAutorKey, nullptr, "Email", &copy.email);
    RegTransferCString(0, root, kAutorKey, nullptr, "Telefon", &copy.telefon);
    RegTransferDword(0, root, kAutorKey, nullptr, "index1", &copy.index1);
    RegTransferDword(0, root, kAutorKey, nullptr, "index2", &copy.index2);
    RegTransferDword(0, root, kAutorKey, nullptr, "index3", &copy.index3);
}

BOOL AutorDataExist(const char* root)
{
    CString path;
    MakeRegKeyPath(root, kAutorKey, nullptr, path);
    return RegKeyExists(HKEY_CURRENT_USER, path);
}

void WriteJobDesigner(const char* root, const char* designer)
{
    CString value = designer;
    RegTransferCString(0, root, kAutorKey, nullptr, "Projektant_zakazka", &value);
}

CString ZakFolder(const char* root)
{
    CString documents;
    RegTransferCString(1, root, "Path", nullptr, "DOCUMENTS", &documents);
    if (documents.IsEmpty()) return CString();
    CString folder = documents;
    AddBackslashCStr(folder);
    folder += "DlgZakazka_txt\\";
    if (!DirectoryExists(folder.Left(folder.GetLength() - 1)) && !CreateDirectoryA(folder, nullptr))
        return CString();
    return folder;
}

CString FooterLeft(const structAutorData& data)
{
    if (data.index1 == 1) return data.projektant;
    if (data.index1 == 2) return data.zpracovatel;
    return CString();
}

CString FooterMiddle(const structAutorData& data)
{
    if (data.index2 == 1) return data.email;
    if (data.index2 == 2) return data.web;
    return CString();
}

CString FooterRight(const structAutorData& data)
{
    CString right;
    if (data.index3 == 1 && !data.telefon.IsEmpty()) right.Format("Tel.: %s", static_cast<LPCSTR>(data.telefon));
    return right;
}

int CheckAutorData(const structAutorData& data, CString& message)
{
    struct Check
    {
        int choice;
        int wanted;
        const CString* text;
        const char* message;
        int control;
    };
    const Check checks[5] = {
        {data.index1, 1, &data.projektant, "Údaj \"Projektant\" je třeba zadat.", IDC_ZP_PROJEKTANT},
        {data.index1, 2, &data.zpracovatel, "Údaj \"Zpracovatel\" je třeba zadat.", IDC_ZP_ZPRACOVATEL},
        {data.index2, 1, &data.email, "Údaj \"E-mail\" je třeba zadat.", IDC_ZP_EMAIL},
        {data.index2, 2, &data.web, "Údaj \"Web\" je třeba zadat.", IDC_ZP_WEB},
        {data.index3, 1, &data.telefon, "Údaj \"Telefon\" je třeba zadat.", IDC_ZP_TELEFON},
    };
    for (const Check& check : checks)
    {
        if (check.choice != check.wanted) continue;
        CString text = *check.text;
        text.Trim();
        if (text.IsEmpty())
        {
            message = check.message;
            return check.control;
        }
    }
    return 0;
}

// ---- snapshot of the author-data key --------------------------------------------------------

CAutorDataSnapshot::CAutorDataSnapshot(const char* root)
{
    static const char* const names[ValueCount] = {"Zpracovatel", "Projektant", "Web",    "Email",
                                                  "Telefon",     "index1",     "index2", "index3",
                                                  "Projektant_zakazka"};
    MakeRegKeyPath(root, kAutorKey, nullptr, m_keyPath);
    HKEY key = nullptr;
    m_keyExisted = RegOpenKeyExA(HKEY_CURRENT_USER, m_keyPath, 0, KEY_READ, &key) == ERROR_SUCCESS;
    for (int i = 0; i < ValueCount; i++)
    {
        Value& value = m_values[i];
        value.name = names[i];
        value.present = FALSE;
        value.type = 0;
        value.data = nullptr;
        value.size = 0;
        if (!m_keyExisted) continue;
        DWORD size = 0;
        if (RegQueryValueExA(key, value.name, nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS) continue;
        value.data = static_cast<BYTE*>(malloc(size ? size : 1));
        if (!value.data) continue;
        value.size = size;
        value.present = RegQueryValueExA(key, value.name, nullptr, &value.type, value.data, &value.size) ==
                        ERROR_SUCCESS;
    }
    if (key) RegCloseKey(key);
}

CAutorDataSnapshot::~CAutorDataSnapshot()
{
    for (Value& value : m_values) free(value.data);
}

void CAutorDataSnapshot::Restore()
{
    if (!m_keyExisted)
    {
        // The key was made by this dialog: nothing of it was there before.
        RegDeleteKeyA(HKEY_CURRENT_USER, m_keyPath);
        return;
    }
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, m_keyPath, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    for (const Value& value : m_values)
    {
        if (value.present)
            RegSetValueExA(key, value.name, 0, value.type, value.data, value.size);
        else
            RegDeleteValueA(key, value.name);
    }
    RegCloseKey(key);
}
