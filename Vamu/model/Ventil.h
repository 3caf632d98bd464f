// A valve (fitting) of a water section: a valve type and size of the job catalogue with its
// presetting, or a fitting given only by its kv.
#pragma once

#include "afxstr.h"
#include "array.h"
#include "KatUdaje.h"

class CIdStream;
class CUsek;
class CKUVentilu;
class CDNVentilu;

class CVentil : public CRoot
{
public:
    enum { ClassID = 23820, Verze = 2 };
    CVentil();
    CVentil(const CVentil& zdroj);
    explicit CVentil(CDNVentilu* velikost);
    explicit CVentil(CKUVentilu* typ);
    CVentil& operator=(const CVentil& zdroj);
    WORD GetClassID() const override { return ClassID; }

    void Inicializuj();
    // The owner stays; then the size's type, the size, its DN and its index.
    void NastavDN(CDNVentilu* velikost);
    // The owner stays; then the type (kinds 261 to 263 start without presetting).
    void NastavTyp(CKUVentilu* typ);
    // The result reset of the owner section: a hand-entered presetting stays.
    void NulujVysledky();

    // kv and pressure loss at the owner section's mass flow, by the kind of the valve type.
    void Vypocet();
    // kv and pressure loss at a density (kg/m³) and mass flow (kg/h).
    void UrciDp(double ro, double M);

    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    int Rezerva;              // kept and stored
    structKatUdaje KatUdaje;
    int DN;
    int IndexDN;              // 0 after every read
    double Nastaveni;         // presetting
    double Hodnota2;          // second value of kinds 261 to 263
    int n;                    // table number, 10000
    int FixNastaveni;         // the presetting is the user's
    int dpZadane;             // Pa
    char TextNastaveni[21];
    double kvZadane;          // m³/h
    int FixKv;                // the fitting is given by kvZadane
    CString Popis;
    // Not stored.
    CKUVentilu* Typ;
    CDNVentilu* Velikost;
    CUsek* Usek;
    int Pracovni;
    double Pracovni1;
    double Pracovni2;
    double HodnotaRadku;
    double kv;
    int dp;
    char TextNastaveni2[16];
    char Znacka;
    int ChybaOhlasena;        // the bad-variant box was shown since the last result reset

private:
    double Dej_roSV() const;
    double Dej_roTw1SV() const;
    double Dej_M() const;
    // The presetting routine of the size at the branch's density and the owner's flow.
    void NastaveniRutinou(int dpPozad);
    // The nominal-flow rule of the size (kind 221).
    void NastaveniD();
};

// Class 23820 version 2 with the readers of versions 1 and 0; nothing with skip.
BOOL RegistrujVentil(CIdStream& stream, BOOL skip);
