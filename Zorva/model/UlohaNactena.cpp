// What a job needs after it was read: its fluid in order, older data converted, references
// re-linked, totals recounted and the user told about conditions found in the file.
#include "Uloha.h"
#include "UlohaVypocet.h"

#include <ctype.h>
#include <math.h>
#include <string.h>

#include <new>

#include "CallStack.h"
#include "ConfigZorva.h"
#include "Globals.h"
#include "afxseams.h"
#include "commdef.h"
#include "KatalogTrubek.h"
#include "KlimaSystem.h"
#include "KUTrubky.h"
#include "XTypTrubky.h"
#include "str.h"
#include "Plocha.h"
#include "Smycka.h"

namespace {

// A size row of the pipe type whose fitting diameter is smaller than the pipe's inner one.
bool MaZuzeni(const CKUTrubky& typ)
{
    for (int i = 0; i < typ.Prumery.Array.Count; i++) {
        const CDNTrubky* r = typ.Prumery.Array.At(i);
        if (r && r->ZuzujiTvarovky())
            return true;
    }
    return false;
}

void Zvys(int& citac, int id)
{
    if (id > citac)
        citac = id;
}

} // namespace

// The identifier counters raised to the largest identifiers in use; they never go down, so
// that an identifier once given is not given again.
void CUloha::ObnovCitaceID()
{
    for (int i = 0; i < SpotrebicePudorysu.Array.Count; i++) {
        CSpotrebicPudorysu* s = SpotrebicePudorysu.Array.At(i);
        if (!s)
            continue;
        if (s->teleso)
            Zvys(CitacIDTeles, s->teleso->cadID ? s->teleso->cadID : s->idPrvku);
        else if (s->smycka)
            Zvys(CitacIDSmycek, s->smycka->ID ? s->smycka->ID : s->idPrvku);
        else if (s->panel)
            Zvys(CitacIDTeles, s->panel->Id ? s->panel->Id : s->idPrvku);
    }
    for (int g = 0; g < DataTalvek.ProvozniSkupiny.Array.Count; g++) {
        CProvozniSkupina* skupina = DataTalvek.ProvozniSkupiny.Array.At(g);
        for (int m = 0; skupina && m < skupina->Mistnosti.Array.Count; m++) {
            CMistnost* mistnost = skupina->Mistnosti.Array.At(m);
            if (!mistnost)
                continue;
            Zvys(CitacIDMistnosti, mistnost->cadID);
            for (int t = 0; t < mistnost->Telesa.Array.Count; t++)
                if (mistnost->Telesa.Array.At(t))
                    Zvys(CitacIDTeles, mistnost->Telesa.Array.At(t)->cadID);
            for (int p = 0; p < mistnost->Panely.Array.Count; p++)
                if (mistnost->Panely.Array.At(p))
                    Zvys(CitacIDTeles, mistnost->Panely.Array.At(p)->Id);
            for (int p = 0; p < mistnost->Plochy.Array.Count; p++) {
                CPlocha* plocha = mistnost->Plochy.Array.At(p);
                if (!plocha)
                    continue;
                for (int i = 0; i < plocha->Smycky.Array.Count; i++)
                    if (plocha->Smycky.Array.At(i))
                        Zvys(CitacIDSmycek, plocha->Smycky.Array.At(i)->ID);
                for (int i = 0; i < plocha->Useky1.Array.Count; i++)
                    if (plocha->Useky1.Array.At(i))
                        Zvys(CitacIDPrivodu, plocha->Useky1.Array.At(i)->ID);
                for (int i = 0; i < plocha->Useky0.Array.Count; i++)
                    if (plocha->Useky0.Array.At(i))
                        Zvys(CitacIDZpatecek, plocha->Useky0.Array.At(i)->ID);
            }
        }
    }
}

// A room label that ends with a capital letter came from a version that kept the letter in
// the label: the letter moves into the room's letter field, and the room's label and the
// labels of its consumers and loop sections turn to lower case.
void CUloha::RozdelOznaceniSPismenem(CMistnost* mistnost)
{
    const size_t delka = strlen(mistnost->Cislo);
    if (delka == 0 || mistnost->Cislo[delka - 1] < 'A' || mistnost->Cislo[delka - 1] > 'Z')
        return;
    auto mala = [](char* text, size_t velikost) {
        for (size_t i = 0; i < velikost && text[i]; i++)
            text[i] = (char)tolower((unsigned char)text[i]);
    };
    for (int t = 0; t < mistnost->Telesa.Array.Count; t++)
        if (CTeleso* teleso = mistnost->Telesa.Array.At(t))
            if (CSpotrebic* s = Dej_SpotrebicTelesa(teleso))
                mala(s->oznaceni, sizeof s->oznaceni - 1);
    for (int p = 0; p < mistnost->Plochy.Array.Count; p++) {
        CPlocha* plocha = mistnost->Plochy.Array.At(p);
        if (!plocha)
            continue;
        for (int i = 0; i < plocha->Smycky.Array.Count; i++)
            if (CSmycka* smycka = plocha->Smycky.Array.At(i))
                if (CSpotrebic* s = Dej_SpotrebicSmycky(smycka))
                    mala(s->oznaceni, sizeof s->oznaceni - 1);
        for (TIdPtrArray<CUsekSmy>* useky : {&plocha->Useky1, &plocha->Useky0})
            for (int i = 0; i < useky->Array.Count; i++)
                if (CUsekSmy* u = useky->Array.At(i)) {
                    CString text = u->text;
                    text.MakeLower();
                    u->text = text;
                }
    }
    mala(mistnost->Cislo, sizeof mistnost->Cislo - 1);
    mistnost->Index = mistnost->Cislo[delka - 1];
    mistnost->Cislo[delka - 1] = 0;
}

// The mode marks, and the cooling temperatures that older files or a change of mode left
// without a value, taken from the level above (job, operating group, branch).
void CUloha::DoplnTeplotyRezimu()
{
    CALL_STACK_MESSAGE("CUloha::DoplnTeplotyRezimu()");
    const bool chlazeni = RezimVypoctu == 1;
    auto doplnit = [](double& x, double z) {
        if (x != x || IsNoValue(x) || x == 0.0)
            x = z;
    };
    for (int g = 0; g < DataTalvek.ProvozniSkupiny.Array.Count; g++) {
        CProvozniSkupina* skupina = DataTalvek.ProvozniSkupiny.Array.At(g);
        if (!skupina)
            continue;
        doplnit(skupina->tw1_C, tw1Chlazeni);
        doplnit(skupina->dt_C, dtChlazeni);
        doplnit(skupina->ti_C, toChlazeni);
        for (int m = 0; m < skupina->Mistnosti.Array.Count; m++) {
            CMistnost* mistnost = skupina->Mistnosti.Array.At(m);
            if (!mistnost)
                continue;
            for (int t = 0; t < mistnost->Telesa.Array.Count; t++) {
                CTeleso* teleso = mistnost->Telesa.Array.At(t);
                if (!teleso)
                    continue;
                if (!chlazeni)
                    teleso->Flags |= TELESO_TOPI;
                else if (!teleso->KatPolozka || teleso->KatPolozka->UmiChladit())
                    teleso->Flags |= TELESO_CHLADI;
                doplnit(teleso->tw1_C, skupina->tw1_C);
                doplnit(teleso->dt_C, skupina->dt_C);
            }
            if (chlazeni)
                continue;
            for (int p = 0; p < mistnost->Plochy.Array.Count; p++) {
                CPlocha* plocha = mistnost->Plochy.Array.At(p);
                if (!plocha || (plocha->Flags & 0xCu))
                    continue;
                plocha->Flags |= 0x8u;
                for (int i = 0; i < plocha->Smycky.Array.Count; i++)
                    if (CSmycka* smycka = plocha->Smycky.Array.At(i))
                        smycka->flags |= SMYCKA_TOPENI;
            }
        }
    }
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v)
            continue;
        const bool stara = v->VerzeNactena <= 17;
        if (!stara) {
            doplnit(v->tw1_C, tw1Chlazeni);
            doplnit(v->dt_C, dtChlazeni);
        } else if (chlazeni) {
            v->tw1_C = v->tw1;
            v->dt_C = v->dt;
        } else {
            v->tw1_H = v->tw1;
            v->dt_H = v->dt;
        }
        for (int j = 0; j < v->PrivodniUseky.Array.Count; j++) {
            CUsek* u = v->PrivodniUseky.Array.At(j);
            CSpotrebic* s = u ? u->Spotrebic : nullptr;
            if (!s)
                continue;
            if (s->typ >= 2 && s->typ <= 4) {
                if (!(s->flags & (SPOTREBIC_TOPI | SPOTREBIC_CHLADI)))
                    s->flags |= chlazeni ? SPOTREBIC_CHLADI : SPOTREBIC_TOPI;
                if (chlazeni && stara) {
                    s->Q_C = s->Q_H;
                    s->dt_C = s->dt_H;
                } else if (!chlazeni)
                    doplnit(s->dt_C, v->dt_C);
            } else if (s->typ == 1 && s->teleso) {
                doplnit(s->teleso->tw1_C, v->tw1_C);
                doplnit(s->teleso->dt_C, v->dt_C);
            }
        }
    }
}

void CUloha::ZpracujNactenou(int obnovit)
{
    CALL_STACK_MESSAGE("CUloha::ZpracujNactenou(%d)", obnovit);

    // The fluid of the job, and only fluids that name a catalogue item.
    if (Kapalina.JePrazdna())
        Kapalina.NastavVodu();
    for (int i = KUZak.Kapaliny.Array.Count - 1; i >= 0; i--) {
        CKapalina* k = KUZak.Kapaliny.Array.At(i);
        if (k && k->JePrazdna())
            KUZak.Kapaliny.Array.Delete(i);
    }
    if (!KUZak.Najdi(Kapalina.KatUdaje)) {
        CKapalina* kopie = new CKapalina(Kapalina);
        if (!KUZak.Zarad(kopie))
            delete kopie;
    }

    // Older files.
    if (NactenaVerze < 39 && RezimVypoctu == 1) {
        tw1Chlazeni = tw1;
        dtChlazeni = dt;
        tw1 = ConfigZorva.tw1;
        dt = ConfigZorva.dt;
    }
    if (NactenaVerze < 43) {
        StredniTeplotaTelesa = 0;
        tStredni = tw1 - dt / 2.0;
    }

    // Distributor assemblies that the readers made from older branch records.
    for (int i = 0; i < KonvertovaneSestavy.Count; i++)
        if (CSestavaRozdelovace* sestava = KonvertovaneSestavy.At(i))
            if (SestavyRozdelovacu.Array.Add(sestava) < 0)
                delete sestava;
    KonvertovaneSestavy.DetachAll();

    // Branches: sections without a length of their own in the plan, missing conductivities,
    // and the one-time conversion for pipe outputs counted into the rooms.
    const bool prevestQu = ZapocitatQu && !(Priznaky & 0x100);
    for (int i = 0; i < Vetve.Array.Count; i++) {
        CVetev* v = Vetve.Array.At(i);
        if (!v)
            continue;
        if (NactenaVerze < 43)
            v->STT = v->tw1 - v->dt / 2.0;
        for (int j = 0; j < v->PrivodniUseky.Array.Count; j++) {
            CUsek* u = v->PrivodniUseky.Array.At(j);
            CSpotrebic* s = u ? u->Spotrebic : nullptr;
            if (!s)
                continue;
            // Every consumer section has a regulation record of its own.
            if (s->typ != 5 && !u->RegSpot) {
                u->RegSpot = new (std::nothrow) CRegSpot;
                if (u->RegSpot)
                    u->RegSpot->Usek = u;
            }
            if (s->jednotkaM != 0)
                s->jednotkaM = 1;
        }
        TIdPtrArray<CUsek>* strany[2] = {&v->PrivodniUseky, &v->ZpatecniUseky};
        for (TIdPtrArray<CUsek>* strana : strany)
            for (int j = 0; j < strana->Array.Count; j++) {
                CUsek* u = strana->Array.At(j);
                if (!u)
                    continue;
                // The floor-plan drawing measures its sections itself; one it has not
                // measured yet starts from the section's own length and elbows.
                if (RezimVykresuPud) {
                    if (!JeKladneCislo(u->DelkaVykres))
                        u->DelkaVykres = u->delka;
                    if (u->KolenaVykres == 0)
                        u->KolenaVykres = u->Dej_PocetOdporu(21);
                }
                if (!JeKladneCislo(u->Lambda0))
                    u->Lambda0 = v->lambda0;
            }
        if (prevestQu && KrokyVypoctu().NastavZapocitatQu)
            KrokyVypoctu().NastavZapocitatQu(v, 1);
    }
    Priznaky |= 0x100;

    // Split rooms joined with their parts.
    TIndirectArray<CMistnost> rozdelene(4, 4, 0);
    for (int g = 0; g < DataTalvek.ProvozniSkupiny.Array.Count; g++) {
        CProvozniSkupina* skupina = DataTalvek.ProvozniSkupiny.Array.At(g);
        for (int m = 0; skupina && m < skupina->Mistnosti.Array.Count; m++) {
            CMistnost* mistnost = skupina->Mistnosti.Array.At(m);
            if (mistnost && (mistnost->Flags & 0x10000)) {
                mistnost->ProvozniSkupina = skupina;
                rozdelene.Add(mistnost);
            }
        }
    }
    for (int i = 0; i < rozdelene.Count; i++)
        SpojRozdeleneMistnosti(rozdelene.At(i));

    // Rooms read in the separate list of operating groups join the room data, unless the
    // room data has them already.
    for (int g = 0; g < ProvozniSkupiny.Array.Count; g++) {
        CProvozniSkupina* zdroj = ProvozniSkupiny.Array.At(g);
        while (zdroj && zdroj->Mistnosti.Array.Count > 0) {
            CMistnost* mistnost = zdroj->Mistnosti.Array.At(0);
            zdroj->Mistnosti.Array.Detach(0);
            if (!mistnost)
                continue;
            if (Dej_Mistnost(mistnost->DejOznaceni(), zdroj->Cislo, zdroj->Index)) {
                delete mistnost;
                continue;
            }
            CProvozniSkupina* cil = Dej_ProvozniSkupinu(zdroj->Cislo, zdroj->Index);
            if (!cil) {
                cil = new (std::nothrow) CProvozniSkupina;
                if (!cil) {
                    delete mistnost;
                    continue;
                }
                cil->Cislo = zdroj->Cislo;
                cil->Index = zdroj->Index;
                if (DataTalvek.ProvozniSkupiny.Array.Add(cil) < 0) {
                    delete cil;
                    delete mistnost;
                    continue;
                }
            }
            mistnost->ProvozniSkupina = cil;
            if (mistnost->Flags & 0x10000)
                SpojRozdeleneMistnosti(mistnost);
            if (cil->Mistnosti.Array.Add(mistnost) < 0)
                delete mistnost;
        }
    }
    if (ProvozniSkupiny.Array.Count) {
        ProvozniSkupiny.Array.DeleteAll();
        DataTalvek.ObnovUkazatele();
    }

    // Plan consumers the drawing no longer knows lose their place in the plan.
    if (RezimVykresu && GrafModul)
        for (int i = 0; i < SpotrebicePudorysu.Array.Count;) {
            CSpotrebicPudorysu* p = SpotrebicePudorysu.Array.At(i);
            bool zrusit = false;
            if (p && p->typ == 1 && p->teleso) {
                if (!GrafModul->JeSpotrebicNaPudorysu(p->idPrvku, 1)) {
                    p->teleso->Flags &= ~0x600u;
                    zrusit = true;
                }
            } else if (p && p->typ == 6 && p->smycka) {
                if (!GrafModul->JeSpotrebicNaPudorysu(p->idPrvku, 0)) {
                    p->smycka->flags &= ~(unsigned)SMYCKA_SPOTREBIC_PUDORYSU;
                    zrusit = true;
                }
            }
            if (zrusit)
                SpotrebicePudorysu.Array.Delete(i);
            else
                i++;
        }

    LinkKUZak();
    LinkSpotrebice();
    PriradPodlaziUsekum();
    SpocitejMaterial(0);
    DuplicitniMistnosti = MaDuplicitniOznaceniMistnosti();
    KontrolaPripojek();
    DataTalvek.RezimVykresu = RezimVykresu ? 1 : 0;

    // Rooms: cooling values of rooms from older files, the marked floor surface, areas too
    // small for their floor heating, a letter kept in the label, the mode mark, and plan marks
    // of the radiators outside a drawing mode.
    bool malaPlochaOznamena = false;
    for (int g = 0; g < DataTalvek.ProvozniSkupiny.Array.Count; g++) {
        CProvozniSkupina* skupina = DataTalvek.ProvozniSkupiny.Array.At(g);
        for (int m = 0; skupina && m < skupina->Mistnosti.Array.Count; m++) {
            CMistnost* mistnost = skupina->Mistnosti.Array.At(m);
            if (!mistnost)
                continue;
            // A room from a file without the cooling block starts its cooling from its heating.
            if (RezimVypoctu == 1 && !(mistnost->Flags & 0xC00000) && mistnost->Qcm_C == 0.0) {
                mistnost->ti_C = mistnost->ti_H;
                mistnost->Qcm_C = mistnost->Qcm_H;
                mistnost->Qv_C = mistnost->Qv_H;
                mistnost->Pp_C = mistnost->Pp_H;
            }
            // The room readers of the oldest versions mark the required output of the floor
            // surface they make; it is what the room needs beyond its radiators.
            if (mistnost->Plochy.Array.Count == 1) {
                CPlocha* plocha = mistnost->Plochy.Array.At(0);
                if (plocha && plocha->Cislo2 == 0 && plocha->Hodnota3 == 2.2250738585072014e-308)
                    plocha->Hodnota3 = mistnost->DejQPozadovany() - mistnost->SumaQTr();
            }
            if (mistnost->DejSv() < 0.0) {
                mistnost->Flags |= 0x800;
                if (!malaPlochaOznamena && !TicheNacitani)
                    AfxMessageBox(
                        "V načítaném souboru jsou místnosti s plochou, která je menší než zadaná velikost "
                        "otopných ploch v podlaze místnosti.\nVelikost chybějící plochy vyjadřuje záporná hodnota "
                        "volné plochy místnosti Av.\nTyto místnosti budou v Seznamu místností podbarveny světle "
                        "červenou barvou.\nBez úpravy plochy smyček nebo roztečí přívodních úseků u takto "
                        "podbarvených místností nebude možný tisk výsledků.",
                        MB_OK);
                malaPlochaOznamena = true;
            }
            RozdelOznaceniSPismenem(mistnost);
            if (!(mistnost->Flags & 0xC00000))
                mistnost->Flags |= RezimVypoctu == 1 ? 0x800000 : 0x400000;
            if (!RezimVykresu)
                for (int t = 0; t < mistnost->Telesa.Array.Count; t++)
                    if (CTeleso* teleso = mistnost->Telesa.Array.At(t))
                        teleso->Flags &= ~0x600u;
        }
    }

    // The pipe catalogue may have learnt the narrowing at pressed joints of a type the job
    // uses without it; the user is told to update the pipes (the job's type stays as it is).
    // Reading quietly there is nobody to tell, so the catalogue is not asked either.
    if (!TicheNacitani)
        for (int i = 0; i < KUZak.Trubky.Array.Count; i++) {
            const CKUTrubky* typ = KUZak.Trubky.Array.At(i);
            if (!typ || !typ->JePouzita() || MaZuzeni(*typ))
                continue;
            XTypTrubky zaznam;
            zaznam.Inicializuj();
            zaznam.KC = typ->KatUdaje.TypID;
            StrCpyN(zaznam.SouborKat, typ->KatUdaje.Soubor, sizeof zaznam.SouborKat);
            if (!KatalogTrubek(&zaznam))
                continue;
            CKUTrubky novy;
            novy.NastavZKatalogu(zaznam);
            if (MaZuzeni(novy)) {
                AfxMessageBox("V katalogu trubek byly doplněny údaje o zúžení průřezu v místě lisovaného "
                              "spoje.\nDoporučujeme provést Aktualizaci trubek na kartě Trubky.",
                              MB_OK);
                break;
            }
        }

    DoplnTeplotyRezimu();
    ObnovCitaceID();

    if (!TicheNacitani) {
        bool bezDt = false;
        for (int i = 0; i < Vetve.Array.Count && !bezDt; i++) {
            CVetev* v = Vetve.Array.At(i);
            for (int j = 0; v && j < v->PrivodniUseky.Array.Count && !bezDt; j++) {
                CUsek* u = v->PrivodniUseky.Array.At(j);
                if (u && u->Spotrebic && u->Spotrebic->typ == 1 && !(u->Spotrebic->Dej_dt() > 0.0))
                    bezDt = true;
            }
        }
        if (bezDt)
            AfxMessageBox("V úloze jsou spotřebiče s nedazadaným dt.\n Hodnoty dt jsou zobrazovány na kartě "
                          "Spotřebiče.\nCentrálně lze tyto hodnoty změnit na karte Parametry výpočtu nebo v okně "
                          "Parametry větve.",
                          MB_OK);
    }

    LinkMistnostiUseku();
    if (RezimVykresu && GrafModul && HandleVykresu)
        GrafModul->ObnovSpotrebice();
    if (obnovit)
        ObnovOknoUlohy(0, 0);
    UpozornitNaDelkyPrivodu = 1;
}
