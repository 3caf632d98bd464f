// Reading the climate data of the solar collector method from the host's folder
// "KlimadataKolektor\": lines of 8-bit text whose fields each end with ";", decimal commas read
// as points.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "KlimaDataENB.h"

namespace {

const char* const SlozkaKolektoru = "KlimadataKolektor\\";

// One line without its line end; false at the end of the file.
bool CtiRadek(FILE* f, char* radek, int velikost)
{
    if (fgets(radek, velikost, f) == nullptr) return false;
    size_t n = strlen(radek);
    while (n > 0 && (radek[n - 1] == '\n' || radek[n - 1] == '\r')) radek[--n] = '\0';
    return true;
}

// The text before the next ";" into pole, and the line moved past it; false when the line
// holds no further ";".
bool DalsiPole(const char*& radek, char* pole, int velikost)
{
    const char* strednik = strchr(radek, ';');
    if (strednik == nullptr) return false;
    int n = (int)(strednik - radek);
    if (n > velikost - 1) n = velikost - 1;
    memcpy(pole, radek, n);
    pole[n] = '\0';
    radek = strednik + 1;
    return true;
}

double CtiHodnotu(const char*& radek)
{
    char pole[64];
    if (!DalsiPole(radek, pole, sizeof(pole))) return 0.0;
    for (char* c = pole; *c; c++)
        if (*c == ',') *c = '.';
    return SanitizeDouble(atof(pole));
}

int CtiCislo(const char*& radek)
{
    char pole[64];
    if (!DalsiPole(radek, pole, sizeof(pole))) return 0;
    return atoi(pole);
}

bool ZacinaNa(const char* text, const char* zacatek) { return strncmp(text, zacatek, strlen(zacatek)) == 0; }

// Rows "J..." of a file whose first line begins with the marker and whose second line is "1";
// false when the file is missing or its head does not fit.
bool CtiTabulku(const char* cesta, const char* znacka, CKlimaDataProKolektorTNI::CSeznamRadku& seznam)
{
    FILE* f = fopen(cesta, "r");
    if (f == nullptr) return false;
    char radek[1024];
    bool hlava = CtiRadek(f, radek, sizeof(radek)) && ZacinaNa(radek, znacka);
    hlava = hlava && CtiRadek(f, radek, sizeof(radek)) && strcmp(radek, "1") == 0;
    if (hlava)
    {
        while (CtiRadek(f, radek, sizeof(radek)))
        {
            if (radek[0] != 'J') continue;
            const char* p = radek;
            CKlimaDataProKolektorTNI::RADEK_HT* r = new CKlimaDataProKolektorTNI::RADEK_HT;
            if (!DalsiPole(p, r->Kod, sizeof(r->Kod))) r->Kod[0] = '\0';
            r->Cislo = CtiCislo(p);
            for (double& h : r->Hodnoty) h = CtiHodnotu(p);
            if (seznam.Add(r) < 0) delete r;
        }
    }
    fclose(f);
    return hlava;
}

}  // namespace

int CKlimaDataProKolektorTNI::NactiKlimadata(const char* slozkaHostitele)
{
    char slozka[600];
    const char* s = slozkaHostitele != nullptr ? slozkaHostitele : "";
    const size_t n = strlen(s);
    const bool lomitko = n == 0 || s[n - 1] == '\\' || s[n - 1] == ':';
    snprintf(slozka, sizeof(slozka), "%s%s%s", s, lomitko ? "" : "\\", SlozkaKolektoru);

    char cesta[700];
    snprintf(cesta, sizeof(cesta), "%s13_tes_730392.txt", slozka);
    FILE* f = fopen(cesta, "r");
    if (f == nullptr) return 0;
    char radek[1024];
    if (!CtiRadek(f, radek, sizeof(radek)) || !ZacinaNa(radek, "KLIMDATA"))
    {
        fclose(f);
        return 0;
    }
    if (CtiRadek(f, radek, sizeof(radek)) && strcmp(radek, "1") == 0 && CtiRadek(f, radek, sizeof(radek)) &&
        radek[0] != '#')
    {
        char klic[16];
        const char* p = radek;
        if (DalsiPole(p, klic, sizeof(klic)) && strcmp(klic, "tes") == 0)
            for (double& t : tes) t = CtiHodnotu(p);
        if (CtiRadek(f, radek, sizeof(radek)))
        {
            p = radek;
            if (DalsiPole(p, klic, sizeof(klic)) && strcmp(klic, "dny") == 0)
                for (int& d : dny) d = CtiCislo(p);
        }
    }
    fclose(f);

    snprintf(cesta, sizeof(cesta), "%s12_HTm_730302.txt", slozka);
    if (CtiTabulku(cesta, "KLIMDATA HT", htm))
    {
        snprintf(cesta, sizeof(cesta), "%s12_GTm_730302.txt", slozka);
        CtiTabulku(cesta, "KLIMDATA GTm", gtm);
    }
    return 1;
}
