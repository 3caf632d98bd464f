// The appliance at the end of a hot-water supply section: how much water leaves the system
// there (by heat output, mass flow or volume flow, or a whole connected branch) and how much
// pressure it takes.
#pragma once

#include "array.h"
#include "KatUdaje.h"

class CIdStream;
class CUsek;
class CVetev;

class CSpotrebic : public CRoot
{
public:
    enum { ClassID = 14400 };
    enum { VlastniDt = 0x10 };
    // Kinds (Druh).
    enum { PodleVykonu = 2, PodleHmotnosti = 3, PodleObjemu = 4, PripojenaVetev = 5 };

    CSpotrebic();
    CSpotrebic(const CSpotrebic& zdroj);
    ~CSpotrebic() override;
    CSpotrebic& operator=(const CSpotrebic& zdroj);
    WORD GetClassID() const override { return ClassID; }
    BOOL Load(CIdStream& stream, int verze);
    BOOL Store(CIdStream& stream) const;

    void Inicializuj();
    double Dej_tw1() const;
    double Dej_tOkoli() const;
    double Dej_dt() const;
    // Design mass flow in the appliance's unit and in kg/h; the same from the reduced output.
    double Dej_M() const;
    double Dej_Mkgh() const;
    double Dej_Mskut() const;
    double Dej_Mskutkgh() const;
    int Dej_Q() const;
    int Dej_Qskut() const;
    // Pressure loss (Pa) at the design flow and at the flow of the reduced output.
    int Dej_dp() const;
    int Dej_dpskut() const;
    const char* Dej_Oznaceni() const;
    void NastavOznaceni(const char* text);
    void Nastav_tw1(double t) { tw1 = t; }
    void Nastav_dt(double dt);
    double Dej_Podlazi() const { return 0.0; }

    unsigned Priznaky;
    int Rezerva1;
    structKatUdaje Ident;
    int Rezerva2;             // above 800 clears the byte after it when read
    unsigned char Rezerva3;
    int Druh;
    int JednotkaM;            // 1 kg/h, 0 kg/s
    double V;                 // volume flow (kind 4)
    int JednotkaV;            // 1 m³/h, 0 l/s
    char Oznaceni[11];
    char Text30[31];
    char Text5[6];
    char Text19[20];
    double Rezerva4;
    int Q;                    // required output, W
    double M;                 // mass flow (kind 3) in the unit of JednotkaM
    double tw1;
    double dtSpotrebice;
    double dtVlastni;         // not stored
    double Rezerva5;          // not stored
    int d;                    // diameter value of resistance kind 1
    int dpRef;                // reference pressure loss of resistance kind 3, Pa
    double MRef;              // reference flow of resistance kind 3
    int dpPridavne;           // additional pressure loss, Pa
    int DruhOdporu;           // 0 kv, 1 ζ with d, 2 kv with the factor 100, 3 loss at a reference flow
    int Rezerva6;             // 1 after reset
    int Rezerva7;             // 0 after reset
    double Hodnota;           // kv, ζ or a flow by DruhOdporu
    double Rezerva8;
    int VysledekRezerva;      // not stored
    CUsek* Usek;              // not stored
    CVetev* Vetev;            // connected branch (kind 5); not stored

private:
    double Prutok(double Q) const;
    int Ztrata(double Mkgh, bool pridat) const;
};

int RegistraceSpotrebice(CIdStream& stream, int rezim);
