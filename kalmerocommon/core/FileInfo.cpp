#include "FileInfo.h"

void CFileInfo::Clear()
{
    m_Archive.Empty();
    m_Building.Empty();
    m_Place.Empty();
    m_Designer.Empty();
    m_Investor.Empty();
    m_Date.Empty();
    m_Version.Empty();
    m_Note.Empty();
}
