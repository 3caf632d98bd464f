// Physical units of grid columns and the texts of cell values: the process-wide unit table
// with the standard units, the value formats of columns, and the conversion of values to and
// from the texts that cells, the editor, tooltips, sorting and the export show.
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "commdef.h"
#include "grid.h"
#include "trace.h"
#include "transfer.h"

// One character for grid cells and dialog fields alike.
const char GridDecimalSeparator = DialogDecimalSeparator;

const GRIDVALUEFORMAT GridValueFormats[GRID_VALUE_FORMATS] = {
    {GRDVT_TEXT, "Text", NULL},
    {GRDVT_INTEGER, "Celé číslo", NULL},
    {GRDVT_REAL, "Celé číslo\t179", "%.0f"},
    {GRDVT_REAL, "Desetiny\t178.6", "%.1f"},
    {GRDVT_REAL, "Setiny\t178.64", "%.2f"},
    {GRDVT_REAL, "Tisíciny\t178.639", "%.3f"},
    {GRDVT_REAL, "Desetitisíciny\t178.6392", "%.4f"},
    {GRDVT_REAL, "Stotitisíciny\t178.63921", "%.5f"},
    {GRDVT_REAL, "Plný rozsah\t178.639210", "%f"},
    {GRDVT_REAL, "Vědecký tvar\t1.7864E+002", "%8.4E"},
    {GRDVT_TIME, "Čas", NULL},
    {GRDVT_FORMULA, "Vzorec", NULL},
    {GRDVT_YESNO, "Ikona", NULL},
    {GRDVT_IMAGE, "Ikona", NULL},
};

TIndirectArray<CGridPhysicalUnit>& GridPhysicalUnits()
{
    static TIndirectArray<CGridPhysicalUnit> table(10, 10, 1);
    return table;
}

int RegisterPhysicalUnit(int id, const char* name, double factor, int flags)
{
    CGridPhysicalUnit* unit = new CGridPhysicalUnit;
    unit->m_nID = id;
    unit->m_dFactor = factor;
    unit->m_nFlags = flags;
    unit->m_szName[0] = 0;
    if (name != NULL)
    {
        size_t length = strlen(name);
        if (length > sizeof(unit->m_szName)) TRACE_ERROR("Prekrocena delka retezce.");
        if (length > sizeof(unit->m_szName) - 1) length = sizeof(unit->m_szName) - 1;
        memcpy(unit->m_szName, name, length);
        unit->m_szName[length] = 0;
    }
    TIndirectArray<CGridPhysicalUnit>& table = GridPhysicalUnits();
    if (table.Add(unit) < 0)
    {
        table.ResetState();
        delete unit;
        return -1;
    }
    return 1;
}

namespace {

struct StandardUnit
{
    int id;
    const char* name;
    double factor;
    int flexWrite;
};

// Factors are relative to the unit in which the program stores the quantity (metres, watts,
// kilograms, litres per second, ...). Ids 71 and 72 are registered in the order 72, 71.
const StandardUnit StandardUnits[] = {
    {0, "Np", 1, 0},
    {1, "mm", 1000, 0},
    {2, "cm", 100, 0},
    {3, "dm", 10, 0},
    {4, "m", 1, 0},
    {5, "km", 0.001, 0},
    {6, "Kč", 1, 0},
    {7, "W", 1, 0},
    {8, "kW", 0.001, 0},
    {9, "MW", 0.000001, 0},
    {10, "GW", 0.000000001, 0},
    {11, "TW", 0.000000000001, 0},
    {12, "°C", 1, 0},
    {13, "K", 1, 0},
    {14, "m@h2", 1, 1},
    {15, "m@h3", 1, 1},
    {16, "dm@h3", 1, 1},
    {17, "%", 1, 0},
    {18, "(m@h2@n·K)/W", 1, 1},
    {19, "W/(m·K)", 1, 1},
    {20, "W/m@h2@n", 1, 1},
    {21, "W/(m@h2@n·K)", 1, 1},
    {22, "g", 1000, 0},
    {23, "kg", 1, 0},
    {24, "t", 0.001, 0},
    {25, "mm@h2", 1000000, 1},
    {26, "cm@h2", 10000, 1},
    {27, "dm@h2", 100, 1},
    {28, "mm@h3", 1000000000, 1},
    {29, "mm@h3", 1000000, 1},
    {30, "dm@h3", 1000, 1},
    {31, "m/s", 1, 1},
    {32, "Pa/m", 1, 1},
    {33, "Pa", 1, 0},
    {34, "MPa", 0.000001, 0},
    {35, "bar", 1, 0},
    {36, "m@h2@n/s", 1, 1},
    {37, "kg/m@h3", 1, 1},
    {38, "Mj", 1, 0},
    {39, "kg/h", 1, 1},
    {40, "h", 1, 0},
    {41, "dny", 1, 0},
    {42, "roky", 1, 0},
    {43, "s", 1, 0},
    {44, "MPa", 1, 0},
    {45, "J/(kg·K)", 1, 1},
    {46, "W/(m·K)", 1, 1},
    {47, "MJ/m@h3", 1, 1},
    {48, "MJ/kg", 1, 1},
    {49, "kWh", 1, 0},
    {50, "MWh", 0.001, 0},
    {51, "GJ", 3.6, 0},
    {52, "m@h3@n/s", 1, 1},
    {53, "m@h3@n/h", 1, 1},
    {54, "1/h", 1, 1},
    {55, "l/h", 1, 1},
    {56, "l/s", 1, 1},
    {57, "kg/s", 1, 1},
    {58, "kg/h", 1, 1},
    {59, "J/(kg·K)", 1, 1},
    {60, "10@h4@n·m@h2", 1, 1},
    {61, "kg/m", 1, 1},
    {62, "dm@h3@n/m", 1, 1},
    {63, "m@h2@n/m", 1, 1},
    {64, "bar", 1, 0},
    {65, "kPa", 0.001, 0},
    {66, "l/h", 1, 1},
    {67, "l/min", 1, 1},
    {68, "mm/(m·K)", 1, 1},
    {69, "l/h", 3600, 1},
    {70, "l/s", 1, 1},
    {72, "W/m@h2", 1, 1},
    {71, "1/(W·m·K)", 1, 1},
    {73, "m (m@h2@n)", 1, 1},
    {74, "l", 1, 0},
    {75, "1/min", 1, 0},
    {76, "W/(m·K)", 1, 1},
    {77, "W/m@h2", 1, 1},
    {78, "W/K", 1, 1},
    {79, "°", 1, 0},
    {80, "GJ", 1, 0},
    {81, "kg/m@h2", 1, 1},
    {82, "m@h3@n/h/mj", 1, 1},
    {83, "GJ/rok", 3.6, 0},
    {84, "Kč/GJ", 1, 0},
    {85, "tis.Kč", 1, 0},
    {86, "MJ", 1, 0},
    {87, "kWh/rok", 1, 0},
    {88, "kWh/(osoba·rok)", 1, 0},
    {89, "kWh/kWh", 1, 0},
    {90, "kg/kWh", 1, 0},
    {91, "kWh/m@h2@n", 1, 1},
    {92, "J/m@h2", 1, 1},
    {93, "kWh/(m@h2@n·rok)", 1, 1},
    {94, "m@h2@n/os", 1, 1},
    {95, "h/den", 1, 0},
    {96, "lx", 1, 0},
    {97, "kWh/m@h2", 1, 1},
    {98, "g/(m@h2@n·s)", 1, 1},
    {99, "W/K", 1, 0},
    {100, "m@h2@n·K", 1, 1},
    {101, "m@h2@n/m@h3", 1, 1},
    {102, "kPa", 1, 0},
    {103, "dny/rok", 1, 0},
    {104, "h/týden", 1, 0},
    {105, "g/kg", 1, 0},
    {106, "g/h/m@h2", 1, 1},
    {107, "W·s/m@h3", 1, 1},
    {108, "g/s", 1.0 / 3.6, 0},
    {109, "kWh/den", 1, 0},
    {110, "m@h3@n/rok", 1, 1},
    {111, "MWh/rok", 0.001, 0},
    {112, "GJ/rok", 0.0036, 0},
    {113, "W/(m@h2@n·K@h2)", 1, 1},
    {114, "W/(m@h2@n·K)", 1, 1},
    {115, "l/min", 1.0 / 60.0, 1},
    {116, "ks", 1, 0},
};

// The factor of the column's current unit, or 1 when it shows no unit.
double CurrentFactor(const GRDITEMINFO* info)
{
    CGridPhysicalUnit* unit = info->pColumn != NULL ? info->pColumn->GetCurrentUnit() : NULL;
    return unit != NULL ? unit->m_dFactor : 1.0;
}

void SetText(GRDITEMINFO* info, const char* text)
{
    if (info->pszText == NULL || info->nTextSize <= 0) return;
    size_t length = strlen(text);
    if (length > (size_t)info->nTextSize - 1) length = (size_t)info->nTextSize - 1;
    memcpy(info->pszText, text, length);
    info->pszText[length] = 0;
}

// "-0,00" and the like: a negative value that rounded to zero is shown without its sign.
void DropSignOfZero(char* text)
{
    if (text[0] != '-') return;
    for (const char* p = text + 1; *p; p++)
        if (*p != '.' && *p != ',' && *p != '0') return;
    memmove(text, text + 1, strlen(text));
}

// The scientific format shows the exponent with three digits whatever the run-time library
// writes ("1.7864E+002").
void WidenExponent(char* text, size_t size)
{
    char* e = strchr(text, 'E');
    if (e == NULL || (e[1] != '+' && e[1] != '-')) return;
    char* digits = e + 2;
    size_t n = strlen(digits);
    if (n >= 3 || strlen(text) + (3 - n) + 1 > size) return;
    memmove(digits + (3 - n), digits, n + 1);
    memset(digits, '0', 3 - n);
}

const char* const GreekUpper[26] = {"Alfa",   "Beta",   "Chí",   "Delta", "Epsilon", "Fí",    "Gama",
                                    "Éta",    "Ióta",   "theta", "Kappa", "Lambda",  "Mí",    "Ný",
                                    "Omikron", "Pí",    "Théta", "Ró",    "Sigma",   "Tau",   "Ypsilon",
                                    "sigma",  "Omega",  "Chí",   "Psí",   "Dzéta"};
const char* const GreekLower[26] = {"alfa",   "beta",  "chí",   "delta", "epsilon", "fí",    "gama",
                                    "éta",    "ióta",  "fí",    "kappa", "lambda",  "mý",    "ný",
                                    "omikron", "pí",   "théta", "ró",    "sigma",   "tau",   "ypsilon",
                                    "omega",  "omega", "chí",   "psí",   "dzéta"};

}  // namespace

int RegisterStandardUnits()
{
    for (const StandardUnit& unit : StandardUnits)
        if (RegisterPhysicalUnit(unit.id, unit.name, unit.factor, unit.flexWrite ? GRDUF_FLEXWRITE : 0) != 1)
            return 0;
    return 1;
}

int FindPhysicalUnit(int id, int* index)
{
    TIndirectArray<CGridPhysicalUnit>& table = GridPhysicalUnits();
    for (int i = 0; i < table.Count; i++)
    {
        if (table.At(i)->m_nID == id)
        {
            if (index != NULL) *index = i;
            return 1;
        }
    }
    return 0;
}

int FormatGridValue(GRDITEMINFO* info)
{
    if (info->pszText == NULL || info->nTextSize <= 0) return 1;
    int type = info->pColumn != NULL ? info->pColumn->m_nValueType : GRDVT_TEXT;
    if (info->bNoValue)
    {
        info->pszText[0] = 0;
        return 1;
    }
    char text[512];
    switch (type)
    {
    case GRDVT_INTEGER:
        // INT_MIN is the request's own "not answered" value, like NoValue for reals.
        if (info->nValue == INT_MIN)
            info->pszText[0] = 0;
        else
        {
            snprintf(text, sizeof(text), "%d", info->nValue);
            SetText(info, text);
        }
        break;
    case GRDVT_REAL:
    {
        int format = info->pColumn->m_nNumberFormat;
        if (format < 0 || format >= GRID_VALUE_FORMATS || GridValueFormats[format].pszFormat == NULL)
        {
            TRACE_ERROR("Chybny format cisla = " << format);
            info->pszText[0] = 0;
            break;
        }
        double value = info->dValue;
        if (isnan(value) || IsNoValue(value))
        {
            info->pszText[0] = 0;
            break;
        }
        value *= CurrentFactor(info);
        snprintf(text, sizeof(text), GridValueFormats[format].pszFormat, value);
        WidenExponent(text, sizeof(text));
        DropSignOfZero(text);
        char* point = strchr(text, '.');
        if (point != NULL) *point = GridDecimalSeparator;
        SetText(info, text);
        break;
    }
    case GRDVT_TIME:
        if (::GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &info->stTime, NULL, info->pszText, info->nTextSize) == 0)
            info->pszText[0] = 0;
        break;
    case GRDVT_FORMULA:
        TRACE_ERROR("neni implementovano");
        break;
    case GRDVT_YESNO:
        SetText(info, info->bValue ? "Ano" : "Ne");
        break;
    default:
        break;
    }
    return 1;
}

int ParseGridValue(GRDITEMINFO* info)
{
    int type = info->pColumn != NULL ? info->pColumn->m_nValueType : GRDVT_TEXT;
    char* text = info->pszText;
    bool empty = text == NULL || text[0] == 0;
    switch (type)
    {
    case GRDVT_INTEGER:
        if (empty)
        {
            info->bNoValue = 1;
            break;
        }
        if (sscanf(text, "%d", &info->nValue) != 1)
        {
            info->nValue = 0;
            info->bNoValue = 1;
        }
        else
            info->bNoValue = 0;
        break;
    case GRDVT_REAL:
    {
        double value = 0;
        if (!empty)
        {
            char* comma = strchr(text, GridDecimalSeparator);
            if (comma != NULL) *comma = '.';
        }
        if (empty || sscanf(text, "%lf", &value) != 1 || IsNoValue(SanitizeDouble(value)))
        {
            info->bNoValue = 1;
            info->dValue = NoValue;
            break;
        }
        double factor = CurrentFactor(info);
        if (factor == 0)
            TRACE_ERROR("ratio == 0");
        else
            value /= factor;
        info->dValue = value;
        info->bNoValue = 0;
        break;
    }
    case GRDVT_TIME:
    case GRDVT_FORMULA:
        TRACE_ERROR("neni implementovano");
        break;
    case GRDVT_YESNO:
        if (empty)
        {
            info->bNoValue = 1;
            break;
        }
        info->bValue = (text[0] == 'A' || text[0] == 'a') ? 1 : 0;
        info->bNoValue = 0;
        break;
    default:
        break;
    }
    return 1;
}

int TranslateFlexToLatin(const char* flexText, char* out, int outSize)
{
    if (out == NULL || outSize <= 0) return 1;
    int n = 0;
    auto put = [&](const char* s, size_t length) {
        for (size_t i = 0; i < length && n < outSize - 1; i++) out[n++] = s[i];
    };
    const char* p = flexText != NULL ? flexText : "";
    while (*p && n < outSize - 1)
    {
        if (*p != '@')
        {
            put(p, 1);
            p++;
            continue;
        }
        char code = p[1];
        if (code == 0)
        {
            TRACE_ERROR("TranslateFlexToLatin(): predcasne zakonceny vstupni retezec");
            break;
        }
        if (code == '@')
        {
            put("@", 1);
            p += 2;
            continue;
        }
        if (code == 's' && p[2] != 0)
        {
            char letter = p[2];
            const char* name = NULL;
            if (letter >= 'A' && letter <= 'Z') name = GreekUpper[letter - 'A'];
            if (letter >= 'a' && letter <= 'z') name = GreekLower[letter - 'a'];
            if (name != NULL)
            {
                put(name, strlen(name));
                p += 3;
            }
            else
            {
                TRACE_INFO("TranslateFlexToLatin(): pro znak '" << letter << "' neni v tabulce nahrada");
                p += 2;  // the letter itself is copied as it is
            }
            continue;
        }
        p += 2;
    }
    out[n] = 0;
    return 1;
}
