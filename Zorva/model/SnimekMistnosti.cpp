// Snapshots of group and room data across the heat-loss data update.
#include "SnimekMistnosti.h"

#include <cstring>
#include <vector>

#include "CallStack.h"
#include "str.h"

CSaveDataPdl_PS::CSaveDataPdl_PS() : Cislo(0), Index(0)
{
    Text[0] = 0;
}

CSaveDataPdl_PS& CSaveDataPdl_PS::operator=(const CProvozniSkupina& skupina)
{
    CALL_STACK_MESSAGE("CSaveDataPdl_PS::operator=()");
    Cislo = skupina.Cislo;
    Index = skupina.Index;
    StrCpyN(Text, skupina.Text, sizeof Text);
    return *this;
}

namespace {

template <class T>
void Presun(TIndirectArray<T>& z, TIndirectArray<T>& kam)
{
    const int pocet = z.Count;
    std::vector<bool> prevzato(pocet, false);
    for (int i = 0; i < pocet; i++)
    {
        T* polozka = z.At(i);
        if (!polozka) continue;
        if (kam.Add(polozka) >= 0)
            prevzato[i] = true;
        else
            kam.ResetState();
    }
    for (int i = pocet - 1; i >= 0; i--)
        if (prevzato[i]) z.Detach(i);
}

}  // namespace

CSaveDataPdl_Mi::CSaveDataPdl_Mi() : Telesa(1, 1, 1), Plochy(1, 1, 1), KlimaSystemy(1, 1, 1)
{
    Inicializuj();
}

CSaveDataPdl_Mi::~CSaveDataPdl_Mi() {}

void CSaveDataPdl_Mi::Inicializuj()
{
    CALL_STACK_MESSAGE("CSaveDataPdl_Mi::Inicializuj()");
    CisloSkupiny = 0;
    IndexSkupiny = 0;
    Cislo[0] = 0;
    Index = 0;
    cadID = 0;
    Cele1 = 0;
    td = tp = tpm = An1 = Rozmer1 = Rozmer2 = 0.0;
    Cele2 = Cele3 = 0;
    Aup = 0.0;
    PouzitAup = 0;
    Ldp = Ldl = 0.0;
    Text[0] = 0;
    KatKonstrukce = structKatUdaje();
    KatPovrch = structKatUdaje();
    Qv_C = Pp_C = HodnotaChlazeni1 = HodnotaChlazeni2 = td_C = HodnotaChlazeni3 = 0.0;
    Cele4 = Cele5 = 0;
    As = 0.0;
    fs = 0.7;
    QpKS_H = QpKS_C = 0;
    TrubkaPripojek = 0;
    TrubkaPrivodu = 1;
    tw1KS_H = 38.0;
    dtKS_H = 5.0;
    tw1KS_C = 16.0;
    dtKS_C = 2.0;
    GbXmlID.Empty();
    GbXmlNazev.Empty();
    GbXmlPopis.Empty();
    Telesa.DeleteAll();
    Telesa.ResetState();
    Plochy.DetachAll();
    Plochy.ResetState();
    KlimaSystemy.DetachAll();
    KlimaSystemy.ResetState();
}

CSaveDataPdl_Mi& CSaveDataPdl_Mi::operator=(CMistnost& m)
{
    CALL_STACK_MESSAGE("CSaveDataPdl_Mi::operator=()");
    Inicializuj();
    if (m.ProvozniSkupina)
    {
        CisloSkupiny = m.ProvozniSkupina->Cislo;
        IndexSkupiny = m.ProvozniSkupina->Index;
    }
    StrCpyN(Cislo, m.Cislo, sizeof Cislo);
    Index = m.Index;

    cadID = m.cadID;
    Cele1 = m.IdB;
    td = m.td_H;
    tp = m.tp;
    tpm = m.tpm_H;
    An1 = m.An1;
    Rozmer1 = m.rozmer1;
    Rozmer2 = m.rozmer2;
    Cele2 = m.VolbaH;
    Cele3 = m.VolbaI;
    Aup = m.Aup;
    PouzitAup = m.PouzitAup;
    Ldp = m.DelkaDilatacniPasky;
    Ldl = m.DelkaDilatacniListy;
    StrCpyN(Text, m.RegulaceMistnosti, sizeof Text);
    KatKonstrukce = m.KatKonstrukce;
    KatPovrch = m.KatPovrch;
    Qv_C = m.Qv_C;
    Pp_C = m.Pp_C;
    HodnotaChlazeni1 = m.HodnotaD_C;
    HodnotaChlazeni2 = m.HodnotaE_C;
    td_C = m.td_C;
    HodnotaChlazeni3 = m.tpm_C;
    Cele4 = m.VolbaJ;
    Cele5 = m.VolbaK;
    As = m.PlochaKS;
    fs = m.PodilPlochyKS;
    QpKS_H = m.QPKS_H;
    QpKS_C = m.QPKS_C;
    TrubkaPripojek = m.VetsiPrutokOkruhu;
    TrubkaPrivodu = m.VolbaKS;
    tw1KS_H = m.tw1KS_H;
    dtKS_H = m.dtKS_H;
    tw1KS_C = m.tw1KS_C;
    dtKS_C = m.dtKS_C;
    GbXmlID = m.GbXmlID;
    GbXmlNazev = m.GbXmlNazev;
    GbXmlPopis = m.GbXmlPopis;

    for (int i = 0; i < m.Telesa.Array.Count; i++)
    {
        const CTeleso* t = m.Telesa.Array.At(i);
        if (!t) continue;
        CSaveTeleso* s = new CSaveTeleso;
        s->Realna = t->Sn2;
        s->Cele1 = t->cadID;
        s->Cele2 = t->IdB;
        s->Cele3 = t->IdC;
        s->PodilPrutoku = t->HodnotaI;
        if (Telesa.Add(s) < 0)
        {
            delete s;
            Telesa.ResetState();
        }
    }

    // The areas and circuits move, in the room's order; one the snapshot could not take
    // stays with the room.
    Presun(m.Plochy.Array, Plochy);
    Presun(m.KlimaSystemy.Array, KlimaSystemy);
    return *this;
}

int CSaveDataPdl_Mi::PatriMistnosti(const CMistnost& m) const
{
    if (!m.ProvozniSkupina) return 0;
    return m.ProvozniSkupina->Cislo == CisloSkupiny && m.ProvozniSkupina->Index == IndexSkupiny &&
           strcmp(m.Cislo, Cislo) == 0 && m.Index == Index;
}

void VratSnimek(CMistnost& m, CSaveDataPdl_Mi& s)
{
    CALL_STACK_MESSAGE("VratSnimek()");
    m.cadID = s.cadID;
    m.IdB = s.Cele1;
    m.td_H = s.td;
    m.tp = s.tp;
    m.tpm_H = s.tpm;
    m.An1 = s.An1;
    m.rozmer1 = s.Rozmer1;
    m.rozmer2 = s.Rozmer2;
    m.VolbaH = s.Cele2;
    m.VolbaI = s.Cele3;
    m.Aup = s.Aup;
    m.PouzitAup = s.PouzitAup;
    m.DelkaDilatacniPasky = s.Ldp;
    m.DelkaDilatacniListy = s.Ldl;
    StrCpyN(m.RegulaceMistnosti, s.Text, sizeof m.RegulaceMistnosti);
    m.KatKonstrukce = s.KatKonstrukce;
    m.KatPovrch = s.KatPovrch;
    m.Qv_C = s.Qv_C;
    m.Pp_C = s.Pp_C;
    m.HodnotaD_C = s.HodnotaChlazeni1;
    m.HodnotaE_C = s.HodnotaChlazeni2;
    m.td_C = s.td_C;
    m.tpm_C = s.HodnotaChlazeni3;
    m.VolbaJ = s.Cele4;
    m.VolbaK = s.Cele5;
    m.PlochaKS = s.As;
    m.PodilPlochyKS = s.fs;
    m.QPKS_H = s.QpKS_H;
    m.QPKS_C = s.QpKS_C;
    m.VetsiPrutokOkruhu = s.TrubkaPripojek;
    m.VolbaKS = s.TrubkaPrivodu;
    m.tw1KS_H = s.tw1KS_H;
    m.dtKS_H = s.dtKS_H;
    m.tw1KS_C = s.tw1KS_C;
    m.dtKS_C = s.dtKS_C;
    m.GbXmlID = s.GbXmlID;
    m.GbXmlNazev = s.GbXmlNazev;
    m.GbXmlPopis = s.GbXmlPopis;

    for (int i = 0; i < m.Telesa.Array.Count && i < s.Telesa.Count; i++)
    {
        CTeleso* t = m.Telesa.Array.At(i);
        const CSaveTeleso* z = s.Telesa.At(i);
        if (!t || !z) continue;
        t->Sn2 = z->Realna;
        t->cadID = z->Cele1;
        t->IdB = z->Cele2;
        t->IdC = z->Cele3;
        t->HodnotaI = z->PodilPrutoku;
    }

    m.Plochy.Array.DeleteAll();
    m.Plochy.Array.ResetState();
    for (int i = 0; i < s.Plochy.Count; i++)
        if (s.Plochy.At(i)) s.Plochy.At(i)->Mistnost = &m;
    m.KlimaSystemy.Array.DeleteAll();
    m.KlimaSystemy.Array.ResetState();
    for (int i = 0; i < s.KlimaSystemy.Count; i++)
        if (s.KlimaSystemy.At(i)) s.KlimaSystemy.At(i)->Mistnost = &m;
    // Whatever the room could not take stays the snapshot's and dies with it.
    Presun(s.Plochy, m.Plochy.Array);
    Presun(s.KlimaSystemy, m.KlimaSystemy.Array);
}

namespace {

// A room of the new data that got no snapshot by its key and shares the snapshot's
// drawing identifier or gbXML identifier.
CMistnost* NajdiNahradniMistnost(CDataTalvek& data, const CSaveDataPdl_Mi& s, TIndirectArray<CMistnost>& obslouzene)
{
    auto obslouzena = [&](CMistnost* m) {
        for (int i = 0; i < obslouzene.Count; i++)
            if (obslouzene.At(i) == m) return true;
        return false;
    };
    for (int kolo = 0; kolo < 2; kolo++)
    {
        if (kolo == 0 && s.cadID == 0) continue;
        if (kolo == 1 && s.GbXmlID.IsEmpty()) continue;
        for (int g = 0; g < data.ProvozniSkupiny.Array.Count; g++)
        {
            CProvozniSkupina* skupina = data.ProvozniSkupiny.Array.At(g);
            if (!skupina) continue;
            for (int r = 0; r < skupina->Mistnosti.Array.Count; r++)
            {
                CMistnost* m = skupina->Mistnosti.Array.At(r);
                if (!m || obslouzena(m)) continue;
                if (kolo == 0 ? m->cadID == s.cadID : m->GbXmlID == s.GbXmlID) return m;
            }
        }
    }
    return nullptr;
}

}  // namespace

int PrevedDataMistnosti(CDataTalvek& data, TIdPtrArray<CProvozniSkupina>& nove)
{
    CALL_STACK_MESSAGE("PrevedDataMistnosti()");
    TIndirectArray<CSaveDataPdl_PS> skupiny(10, 10, 1);
    TIndirectArray<CSaveDataPdl_Mi> mistnosti(10, 10, 1);

    for (int g = 0; g < data.ProvozniSkupiny.Array.Count; g++)
    {
        CProvozniSkupina* skupina = data.ProvozniSkupiny.Array.At(g);
        if (!skupina) continue;
        CSaveDataPdl_PS* ps = new CSaveDataPdl_PS;
        *ps = *skupina;
        if (skupiny.Add(ps) < 0)
        {
            delete ps;
            skupiny.ResetState();
        }
        for (int r = 0; r < skupina->Mistnosti.Array.Count; r++)
        {
            CMistnost* m = skupina->Mistnosti.Array.At(r);
            if (!m) continue;
            CSaveDataPdl_Mi* mi = new CSaveDataPdl_Mi;
            *mi = *m;
            if (mistnosti.Add(mi) < 0)
            {
                // A snapshot that cannot be kept must not take the room's areas with it.
                VratSnimek(*m, *mi);
                delete mi;
                mistnosti.ResetState();
            }
        }
    }

    data.ProvozniSkupiny.Array.DeleteAll();
    data.ProvozniSkupiny.Array.ResetState();
    for (int g = 0; g < nove.Array.Count; g++)
    {
        CProvozniSkupina* skupina = nove.Array.At(g);
        if (!skupina) continue;
        if (data.ProvozniSkupiny.Add(skupina) < 0)
        {
            // A second group of the same key: the data can hold only one of them.
            data.ProvozniSkupiny.Array.ResetState();
            delete skupina;
            continue;
        }
        for (int r = 0; r < skupina->Mistnosti.Array.Count; r++)
            if (skupina->Mistnosti.Array.At(r)) skupina->Mistnosti.Array.At(r)->ProvozniSkupina = skupina;
    }
    nove.Array.DetachAll();
    nove.Array.ResetState();

    TIndirectArray<CMistnost> obslouzene(10, 10, 0);
    TDirectArray<int> vracene(10, 10);
    for (int i = 0; i < mistnosti.Count; i++)
        vracene.Add(0);

    for (int g = 0; g < data.ProvozniSkupiny.Array.Count; g++)
    {
        CProvozniSkupina* skupina = data.ProvozniSkupiny.Array.At(g);
        if (!skupina) continue;
        for (int i = 0; i < skupiny.Count; i++)
        {
            const CSaveDataPdl_PS* ps = skupiny.At(i);
            if (ps->Cislo == skupina->Cislo && ps->Index == skupina->Index)
                StrCpyN(skupina->Text, ps->Text, sizeof skupina->Text);
        }
        for (int r = 0; r < skupina->Mistnosti.Array.Count; r++)
        {
            CMistnost* m = skupina->Mistnosti.Array.At(r);
            if (!m) continue;
            for (int i = 0; i < mistnosti.Count; i++)
            {
                if (vracene.At(i) || !mistnosti.At(i)->PatriMistnosti(*m)) continue;
                VratSnimek(*m, *mistnosti.At(i));
                vracene.At(i) = 1;
                obslouzene.Add(m);
                break;
            }
        }
    }

    int ztracene = 0;
    for (int i = 0; i < mistnosti.Count; i++)
    {
        if (vracene.At(i)) continue;
        CMistnost* m = NajdiNahradniMistnost(data, *mistnosti.At(i), obslouzene);
        if (m)
        {
            VratSnimek(*m, *mistnosti.At(i));
            obslouzene.Add(m);
        }
        else
        {
            ztracene++;
        }
    }
    return ztracene;
}

CMistnost& CMistnost::operator=(CSaveDataPdl_Mi& snimek)
{
    VratSnimek(*this, snimek);
    return *this;
}
