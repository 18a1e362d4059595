// X leaves these groups out unless it is asked for them.
#define XK_TECHNICAL
#define XK_SPECIAL
#define XK_PUBLISHING
#define XK_APL
#include <X11/keysym.h>

#include "core/l_VYRDialog.h"
#include "help/l_VYRDlgAccelerator.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <numeric>

// The keys that an accelerator can name: KEY(X name), or AS(our name, X name). Of several names for one key the first
// is the one that is displayed.
// clang-format off
#define VYR_DLG_KEYS(KEY, AS) \
    /* Miscellany */ \
    KEY(BackSpace) KEY(Tab) KEY(Linefeed) KEY(Clear) AS(Enter,Return) KEY(Pause) KEY(Scroll_Lock) AS(Esc,Escape) \
    AS(Del,Delete) KEY(Multi_key) KEY(Kanji) KEY(Muhenkan) KEY(Henkan_Mode) KEY(Henkan) KEY(Romaji) KEY(Hiragana) \
    KEY(Katakana) KEY(Hiragana_Katakana) KEY(Zenkaku) KEY(Hankaku) KEY(Zenkaku_Hankaku) KEY(Touroku) KEY(Massyo) \
    KEY(Kana_Lock) KEY(Kana_Shift) KEY(Eisu_Shift) KEY(Eisu_toggle) KEY(Home) KEY(Left) KEY(Up) KEY(Right) KEY(Down) \
    KEY(Prior) KEY(Next) KEY(End) KEY(Begin) KEY(Select) KEY(Print) KEY(Execute) KEY(Insert) KEY(Undo) KEY(Redo) \
    KEY(Menu) KEY(Find) KEY(Cancel) KEY(Help) KEY(Break) KEY(Mode_switch) KEY(script_switch) KEY(Num_Lock) \
    KEY(KP_Space) KEY(KP_Tab) KEY(KP_Enter) KEY(KP_F1) KEY(KP_F2) KEY(KP_F3) KEY(KP_F4) KEY(KP_Equal) \
    KEY(KP_Multiply) KEY(KP_Add) KEY(KP_Separator) KEY(KP_Subtract) KEY(KP_Decimal) KEY(KP_Divide) KEY(KP_0) \
    KEY(KP_1) KEY(KP_2) KEY(KP_3) KEY(KP_4) KEY(KP_5) KEY(KP_6) KEY(KP_7) KEY(KP_8) KEY(KP_9) KEY(F1) KEY(F2) \
    KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(L1) KEY(F12) KEY(L2) KEY(F13) \
    KEY(L3) KEY(F14) KEY(L4) KEY(F15) KEY(L5) KEY(F16) KEY(L6) KEY(F17) KEY(L7) KEY(F18) KEY(L8) KEY(F19) KEY(L9) \
    KEY(F20) KEY(L10) KEY(F21) KEY(R1) KEY(F22) KEY(R2) KEY(F23) KEY(R3) KEY(F24) KEY(R4) KEY(F25) KEY(R5) KEY(F26) \
    KEY(R6) KEY(F27) KEY(R7) KEY(F28) KEY(R8) KEY(F29) KEY(R9) KEY(F30) KEY(R10) KEY(F31) KEY(R11) KEY(F32) KEY(R12) \
    KEY(R13) KEY(F33) KEY(F34) KEY(R14) KEY(F35) KEY(R15) KEY(Shift_L) KEY(Shift_R) KEY(Control_L) KEY(Control_R) \
    KEY(Caps_Lock) KEY(Shift_Lock) KEY(Meta_L) KEY(Meta_R) KEY(Alt_L) KEY(Alt_R) KEY(Super_L) KEY(Super_R) \
    KEY(Hyper_L) KEY(Hyper_R) \
    /* Latin 1 */ \
    KEY(space) KEY(exclam) KEY(quotedbl) KEY(numbersign) KEY(dollar) KEY(percent) KEY(ampersand) KEY(apostrophe) \
    KEY(quoteright) KEY(parenleft) KEY(parenright) KEY(asterisk) KEY(plus) KEY(comma) KEY(minus) KEY(period) \
    KEY(slash) KEY(0) KEY(1) KEY(2) KEY(3) KEY(4) KEY(5) KEY(6) KEY(7) KEY(8) KEY(9) KEY(colon) KEY(semicolon) \
    KEY(less) KEY(equal) KEY(greater) KEY(question) KEY(at) KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) \
    KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) \
    KEY(Y) KEY(Z) KEY(bracketleft) KEY(backslash) KEY(bracketright) KEY(asciicircum) KEY(underscore) KEY(grave) \
    KEY(quoteleft) AS(A,a) AS(B,b) AS(C,c) AS(D,d) AS(E,e) AS(F,f) AS(G,g) AS(H,h) AS(I,i) AS(J,j) AS(K,k) AS(L,l) \
    AS(M,m) AS(N,n) AS(O,o) AS(P,p) AS(Q,q) AS(R,r) AS(S,s) AS(T,t) AS(U,u) AS(V,v) AS(W,w) AS(X,x) AS(Y,y) AS(Z,z) \
    KEY(braceleft) KEY(bar) KEY(braceright) KEY(asciitilde) KEY(nobreakspace) KEY(exclamdown) KEY(cent) \
    KEY(sterling) KEY(currency) KEY(yen) KEY(brokenbar) KEY(section) KEY(diaeresis) KEY(copyright) KEY(ordfeminine) \
    KEY(guillemotleft) KEY(notsign) KEY(hyphen) KEY(registered) KEY(macron) KEY(degree) KEY(plusminus) \
    KEY(twosuperior) KEY(threesuperior) KEY(acute) KEY(mu) KEY(paragraph) KEY(periodcentered) KEY(cedilla) \
    KEY(onesuperior) KEY(masculine) KEY(guillemotright) KEY(onequarter) KEY(onehalf) KEY(threequarters) \
    KEY(questiondown) KEY(Agrave) KEY(Aacute) KEY(Acircumflex) KEY(Atilde) KEY(Adiaeresis) KEY(Aring) KEY(AE) \
    KEY(Ccedilla) KEY(Egrave) KEY(Eacute) KEY(Ecircumflex) KEY(Ediaeresis) KEY(Igrave) KEY(Iacute) KEY(Icircumflex) \
    KEY(Idiaeresis) KEY(ETH) KEY(Eth) KEY(Ntilde) KEY(Ograve) KEY(Oacute) KEY(Ocircumflex) KEY(Otilde) \
    KEY(Odiaeresis) KEY(multiply) KEY(Ooblique) KEY(Ugrave) KEY(Uacute) KEY(Ucircumflex) KEY(Udiaeresis) KEY(Yacute) \
    KEY(THORN) KEY(Thorn) KEY(ssharp) KEY(agrave) KEY(aacute) KEY(acircumflex) KEY(atilde) KEY(adiaeresis) \
    KEY(aring) KEY(ae) KEY(ccedilla) KEY(egrave) KEY(eacute) KEY(ecircumflex) KEY(ediaeresis) KEY(igrave) \
    KEY(iacute) KEY(icircumflex) KEY(idiaeresis) KEY(eth) KEY(ntilde) KEY(ograve) KEY(oacute) KEY(ocircumflex) \
    KEY(otilde) KEY(odiaeresis) KEY(division) KEY(oslash) KEY(ugrave) KEY(uacute) KEY(ucircumflex) KEY(udiaeresis) \
    KEY(yacute) KEY(thorn) KEY(ydiaeresis) \
    /* Latin 2 */ \
    KEY(Aogonek) KEY(breve) KEY(Lstroke) KEY(Lcaron) KEY(Sacute) KEY(Scaron) KEY(Scedilla) KEY(Tcaron) KEY(Zacute) \
    KEY(Zcaron) KEY(Zabovedot) KEY(aogonek) KEY(ogonek) KEY(lstroke) KEY(lcaron) KEY(sacute) KEY(caron) KEY(scaron) \
    KEY(scedilla) KEY(tcaron) KEY(zacute) KEY(doubleacute) KEY(zcaron) KEY(zabovedot) KEY(Racute) KEY(Abreve) \
    KEY(Lacute) KEY(Cacute) KEY(Ccaron) KEY(Eogonek) KEY(Ecaron) KEY(Dcaron) KEY(Dstroke) KEY(Nacute) KEY(Ncaron) \
    KEY(Odoubleacute) KEY(Rcaron) KEY(Uring) KEY(Udoubleacute) KEY(Tcedilla) KEY(racute) KEY(abreve) KEY(lacute) \
    KEY(cacute) KEY(ccaron) KEY(eogonek) KEY(ecaron) KEY(dcaron) KEY(dstroke) KEY(nacute) KEY(ncaron) \
    KEY(odoubleacute) KEY(udoubleacute) KEY(rcaron) KEY(uring) KEY(tcedilla) KEY(abovedot) \
    /* Latin 3 */ \
    KEY(Hstroke) KEY(Hcircumflex) KEY(Iabovedot) KEY(Gbreve) KEY(Jcircumflex) KEY(hstroke) KEY(hcircumflex) \
    KEY(idotless) KEY(gbreve) KEY(jcircumflex) KEY(Cabovedot) KEY(Ccircumflex) KEY(Gabovedot) KEY(Gcircumflex) \
    KEY(Ubreve) KEY(Scircumflex) KEY(cabovedot) KEY(ccircumflex) KEY(gabovedot) KEY(gcircumflex) KEY(ubreve) \
    KEY(scircumflex) \
    /* Latin 4 */ \
    KEY(kra) KEY(kappa) KEY(Rcedilla) KEY(Itilde) KEY(Lcedilla) KEY(Emacron) KEY(Gcedilla) KEY(Tslash) KEY(rcedilla) \
    KEY(itilde) KEY(lcedilla) KEY(emacron) KEY(gcedilla) KEY(tslash) KEY(ENG) KEY(eng) KEY(Amacron) KEY(Iogonek) \
    KEY(Eabovedot) KEY(Imacron) KEY(Ncedilla) KEY(Omacron) KEY(Kcedilla) KEY(Uogonek) KEY(Utilde) KEY(Umacron) \
    KEY(amacron) KEY(iogonek) KEY(eabovedot) KEY(imacron) KEY(ncedilla) KEY(omacron) KEY(kcedilla) KEY(uogonek) \
    KEY(utilde) KEY(umacron) \
    /* Katakana */ \
    KEY(overline) KEY(kana_fullstop) KEY(kana_openingbracket) KEY(kana_closingbracket) KEY(kana_comma) \
    KEY(kana_conjunctive) KEY(kana_middledot) KEY(kana_WO) KEY(kana_a) KEY(kana_i) KEY(kana_u) KEY(kana_e) \
    KEY(kana_o) KEY(kana_ya) KEY(kana_yu) KEY(kana_yo) KEY(kana_tsu) KEY(kana_tu) KEY(prolongedsound) KEY(kana_A) \
    KEY(kana_I) KEY(kana_U) KEY(kana_E) KEY(kana_O) KEY(kana_KA) KEY(kana_KI) KEY(kana_KU) KEY(kana_KE) KEY(kana_KO) \
    KEY(kana_SA) KEY(kana_SHI) KEY(kana_SU) KEY(kana_SE) KEY(kana_SO) KEY(kana_TA) KEY(kana_CHI) KEY(kana_TI) \
    KEY(kana_TSU) KEY(kana_TU) KEY(kana_TE) KEY(kana_TO) KEY(kana_NA) KEY(kana_NI) KEY(kana_NU) KEY(kana_NE) \
    KEY(kana_NO) KEY(kana_HA) KEY(kana_HI) KEY(kana_FU) KEY(kana_HU) KEY(kana_HE) KEY(kana_HO) KEY(kana_MA) \
    KEY(kana_MI) KEY(kana_MU) KEY(kana_ME) KEY(kana_MO) KEY(kana_YA) KEY(kana_YU) KEY(kana_YO) KEY(kana_RA) \
    KEY(kana_RI) KEY(kana_RU) KEY(kana_RE) KEY(kana_RO) KEY(kana_WA) KEY(kana_N) KEY(voicedsound) \
    KEY(semivoicedsound) KEY(kana_switch) \
    /* Arabic */ \
    KEY(Arabic_comma) KEY(Arabic_semicolon) KEY(Arabic_question_mark) KEY(Arabic_hamza) KEY(Arabic_maddaonalef) \
    KEY(Arabic_hamzaonalef) KEY(Arabic_hamzaonwaw) KEY(Arabic_hamzaunderalef) KEY(Arabic_hamzaonyeh) \
    KEY(Arabic_alef) KEY(Arabic_beh) KEY(Arabic_tehmarbuta) KEY(Arabic_teh) KEY(Arabic_theh) KEY(Arabic_jeem) \
    KEY(Arabic_hah) KEY(Arabic_khah) KEY(Arabic_dal) KEY(Arabic_thal) KEY(Arabic_ra) KEY(Arabic_zain) \
    KEY(Arabic_seen) KEY(Arabic_sheen) KEY(Arabic_sad) KEY(Arabic_dad) KEY(Arabic_tah) KEY(Arabic_zah) \
    KEY(Arabic_ain) KEY(Arabic_ghain) KEY(Arabic_tatweel) KEY(Arabic_feh) KEY(Arabic_qaf) KEY(Arabic_kaf) \
    KEY(Arabic_lam) KEY(Arabic_meem) KEY(Arabic_noon) KEY(Arabic_ha) KEY(Arabic_heh) KEY(Arabic_waw) \
    KEY(Arabic_alefmaksura) KEY(Arabic_yeh) KEY(Arabic_fathatan) KEY(Arabic_dammatan) KEY(Arabic_kasratan) \
    KEY(Arabic_fatha) KEY(Arabic_damma) KEY(Arabic_kasra) KEY(Arabic_shadda) KEY(Arabic_sukun) KEY(Arabic_switch) \
    /* Cyrillic */ \
    KEY(Serbian_dje) KEY(Macedonia_gje) KEY(Cyrillic_io) KEY(Ukrainian_ie) KEY(Ukranian_je) KEY(Macedonia_dse) \
    KEY(Ukrainian_i) KEY(Ukranian_i) KEY(Ukrainian_yi) KEY(Ukranian_yi) KEY(Cyrillic_je) KEY(Serbian_je) \
    KEY(Cyrillic_lje) KEY(Serbian_lje) KEY(Cyrillic_nje) KEY(Serbian_nje) KEY(Serbian_tshe) KEY(Macedonia_kje) \
    KEY(Byelorussian_shortu) KEY(Cyrillic_dzhe) KEY(Serbian_dze) KEY(numerosign) KEY(Serbian_DJE) KEY(Macedonia_GJE) \
    KEY(Cyrillic_IO) KEY(Ukrainian_IE) KEY(Ukranian_JE) KEY(Macedonia_DSE) KEY(Ukrainian_I) KEY(Ukranian_I) \
    KEY(Ukrainian_YI) KEY(Ukranian_YI) KEY(Cyrillic_JE) KEY(Serbian_JE) KEY(Cyrillic_LJE) KEY(Serbian_LJE) \
    KEY(Cyrillic_NJE) KEY(Serbian_NJE) KEY(Serbian_TSHE) KEY(Macedonia_KJE) KEY(Byelorussian_SHORTU) \
    KEY(Cyrillic_DZHE) KEY(Serbian_DZE) KEY(Cyrillic_yu) KEY(Cyrillic_a) KEY(Cyrillic_be) KEY(Cyrillic_tse) \
    KEY(Cyrillic_de) KEY(Cyrillic_ie) KEY(Cyrillic_ef) KEY(Cyrillic_ghe) KEY(Cyrillic_ha) KEY(Cyrillic_i) \
    KEY(Cyrillic_shorti) KEY(Cyrillic_ka) KEY(Cyrillic_el) KEY(Cyrillic_em) KEY(Cyrillic_en) KEY(Cyrillic_o) \
    KEY(Cyrillic_pe) KEY(Cyrillic_ya) KEY(Cyrillic_er) KEY(Cyrillic_es) KEY(Cyrillic_te) KEY(Cyrillic_u) \
    KEY(Cyrillic_zhe) KEY(Cyrillic_ve) KEY(Cyrillic_softsign) KEY(Cyrillic_yeru) KEY(Cyrillic_ze) KEY(Cyrillic_sha) \
    KEY(Cyrillic_e) KEY(Cyrillic_shcha) KEY(Cyrillic_che) KEY(Cyrillic_hardsign) KEY(Cyrillic_YU) KEY(Cyrillic_A) \
    KEY(Cyrillic_BE) KEY(Cyrillic_TSE) KEY(Cyrillic_DE) KEY(Cyrillic_IE) KEY(Cyrillic_EF) KEY(Cyrillic_GHE) \
    KEY(Cyrillic_HA) KEY(Cyrillic_I) KEY(Cyrillic_SHORTI) KEY(Cyrillic_KA) KEY(Cyrillic_EL) KEY(Cyrillic_EM) \
    KEY(Cyrillic_EN) KEY(Cyrillic_O) KEY(Cyrillic_PE) KEY(Cyrillic_YA) KEY(Cyrillic_ER) KEY(Cyrillic_ES) \
    KEY(Cyrillic_TE) KEY(Cyrillic_U) KEY(Cyrillic_ZHE) KEY(Cyrillic_VE) KEY(Cyrillic_SOFTSIGN) KEY(Cyrillic_YERU) \
    KEY(Cyrillic_ZE) KEY(Cyrillic_SHA) KEY(Cyrillic_E) KEY(Cyrillic_SHCHA) KEY(Cyrillic_CHE) KEY(Cyrillic_HARDSIGN) \
    /* Greek */ \
    KEY(Greek_ALPHAaccent) KEY(Greek_EPSILONaccent) KEY(Greek_ETAaccent) KEY(Greek_IOTAaccent) \
    KEY(Greek_IOTAdiaeresis) KEY(Greek_OMICRONaccent) KEY(Greek_UPSILONaccent) KEY(Greek_UPSILONdieresis) \
    KEY(Greek_OMEGAaccent) KEY(Greek_accentdieresis) KEY(Greek_horizbar) KEY(Greek_alphaaccent) \
    KEY(Greek_epsilonaccent) KEY(Greek_etaaccent) KEY(Greek_iotaaccent) KEY(Greek_iotadieresis) \
    KEY(Greek_iotaaccentdieresis) KEY(Greek_omicronaccent) KEY(Greek_upsilonaccent) KEY(Greek_upsilondieresis) \
    KEY(Greek_upsilonaccentdieresis) KEY(Greek_omegaaccent) KEY(Greek_ALPHA) KEY(Greek_BETA) KEY(Greek_GAMMA) \
    KEY(Greek_DELTA) KEY(Greek_EPSILON) KEY(Greek_ZETA) KEY(Greek_ETA) KEY(Greek_THETA) KEY(Greek_IOTA) \
    KEY(Greek_KAPPA) KEY(Greek_LAMDA) KEY(Greek_LAMBDA) KEY(Greek_MU) KEY(Greek_NU) KEY(Greek_XI) KEY(Greek_OMICRON) \
    KEY(Greek_PI) KEY(Greek_RHO) KEY(Greek_SIGMA) KEY(Greek_TAU) KEY(Greek_UPSILON) KEY(Greek_PHI) KEY(Greek_CHI) \
    KEY(Greek_PSI) KEY(Greek_OMEGA) KEY(Greek_alpha) KEY(Greek_beta) KEY(Greek_gamma) KEY(Greek_delta) \
    KEY(Greek_epsilon) KEY(Greek_zeta) KEY(Greek_eta) KEY(Greek_theta) KEY(Greek_iota) KEY(Greek_kappa) \
    KEY(Greek_lamda) KEY(Greek_lambda) KEY(Greek_mu) KEY(Greek_nu) KEY(Greek_xi) KEY(Greek_omicron) KEY(Greek_pi) \
    KEY(Greek_rho) KEY(Greek_sigma) KEY(Greek_finalsmallsigma) KEY(Greek_tau) KEY(Greek_upsilon) KEY(Greek_phi) \
    KEY(Greek_chi) KEY(Greek_psi) KEY(Greek_omega) KEY(Greek_switch) \
    /* Technical */ \
    KEY(leftradical) KEY(topleftradical) KEY(horizconnector) KEY(topintegral) KEY(botintegral) KEY(vertconnector) \
    KEY(topleftsqbracket) KEY(botleftsqbracket) KEY(toprightsqbracket) KEY(botrightsqbracket) KEY(topleftparens) \
    KEY(botleftparens) KEY(toprightparens) KEY(botrightparens) KEY(leftmiddlecurlybrace) KEY(rightmiddlecurlybrace) \
    KEY(topleftsummation) KEY(botleftsummation) KEY(topvertsummationconnector) KEY(botvertsummationconnector) \
    KEY(toprightsummation) KEY(botrightsummation) KEY(rightmiddlesummation) KEY(lessthanequal) KEY(notequal) \
    KEY(greaterthanequal) KEY(integral) KEY(therefore) KEY(variation) KEY(infinity) KEY(nabla) KEY(approximate) \
    KEY(similarequal) KEY(ifonlyif) KEY(implies) KEY(identical) KEY(radical) KEY(includedin) KEY(includes) \
    KEY(intersection) KEY(union) KEY(logicaland) KEY(logicalor) KEY(partialderivative) KEY(function) KEY(leftarrow) \
    KEY(uparrow) KEY(rightarrow) KEY(downarrow) \
    /* Special */ \
    KEY(blank) KEY(soliddiamond) KEY(checkerboard) KEY(ht) KEY(ff) KEY(cr) KEY(lf) KEY(nl) KEY(vt) \
    KEY(lowrightcorner) KEY(uprightcorner) KEY(upleftcorner) KEY(lowleftcorner) KEY(crossinglines) \
    KEY(horizlinescan1) KEY(horizlinescan3) KEY(horizlinescan5) KEY(horizlinescan7) KEY(horizlinescan9) KEY(leftt) \
    KEY(rightt) KEY(bott) KEY(topt) KEY(vertbar) \
    /* Publishing */ \
    KEY(emspace) KEY(enspace) KEY(em3space) KEY(em4space) KEY(digitspace) KEY(punctspace) KEY(thinspace) \
    KEY(hairspace) KEY(emdash) KEY(endash) KEY(signifblank) KEY(ellipsis) KEY(doubbaselinedot) KEY(onethird) \
    KEY(twothirds) KEY(onefifth) KEY(twofifths) KEY(threefifths) KEY(fourfifths) KEY(onesixth) KEY(fivesixths) \
    KEY(careof) KEY(figdash) KEY(leftanglebracket) KEY(decimalpoint) KEY(rightanglebracket) KEY(marker) \
    KEY(oneeighth) KEY(threeeighths) KEY(fiveeighths) KEY(seveneighths) KEY(trademark) KEY(signaturemark) \
    KEY(trademarkincircle) KEY(leftopentriangle) KEY(rightopentriangle) KEY(emopencircle) KEY(emopenrectangle) \
    KEY(leftsinglequotemark) KEY(rightsinglequotemark) KEY(leftdoublequotemark) KEY(rightdoublequotemark) \
    KEY(prescription) KEY(minutes) KEY(seconds) KEY(latincross) KEY(hexagram) KEY(filledrectbullet) \
    KEY(filledlefttribullet) KEY(filledrighttribullet) KEY(emfilledcircle) KEY(emfilledrect) KEY(enopencircbullet) \
    KEY(enopensquarebullet) KEY(openrectbullet) KEY(opentribulletup) KEY(opentribulletdown) KEY(openstar) \
    KEY(enfilledcircbullet) KEY(enfilledsqbullet) KEY(filledtribulletup) KEY(filledtribulletdown) KEY(leftpointer) \
    KEY(rightpointer) KEY(club) KEY(diamond) KEY(heart) KEY(maltesecross) KEY(dagger) KEY(doubledagger) \
    KEY(checkmark) KEY(ballotcross) KEY(musicalsharp) KEY(musicalflat) KEY(malesymbol) KEY(femalesymbol) \
    KEY(telephone) KEY(telephonerecorder) KEY(phonographcopyright) KEY(caret) KEY(singlelowquotemark) \
    KEY(doublelowquotemark) KEY(cursor) \
    /* APL */ \
    KEY(leftcaret) KEY(rightcaret) KEY(downcaret) KEY(upcaret) KEY(overbar) KEY(downtack) KEY(upshoe) KEY(downstile) \
    KEY(underbar) KEY(jot) KEY(quad) KEY(uptack) KEY(circle) KEY(upstile) KEY(downshoe) KEY(rightshoe) KEY(leftshoe) \
    KEY(lefttack) KEY(righttack) \
    /* Hebrew */ \
    KEY(hebrew_doublelowline) KEY(hebrew_aleph) KEY(hebrew_bet) KEY(hebrew_beth) KEY(hebrew_gimel) \
    KEY(hebrew_gimmel) KEY(hebrew_dalet) KEY(hebrew_daleth) KEY(hebrew_he) KEY(hebrew_waw) KEY(hebrew_zain) \
    KEY(hebrew_zayin) KEY(hebrew_chet) KEY(hebrew_het) KEY(hebrew_tet) KEY(hebrew_teth) KEY(hebrew_yod) \
    KEY(hebrew_finalkaph) KEY(hebrew_kaph) KEY(hebrew_lamed) KEY(hebrew_finalmem) KEY(hebrew_mem) \
    KEY(hebrew_finalnun) KEY(hebrew_nun) KEY(hebrew_samech) KEY(hebrew_samekh) KEY(hebrew_ayin) KEY(hebrew_finalpe) \
    KEY(hebrew_pe) KEY(hebrew_finalzade) KEY(hebrew_finalzadi) KEY(hebrew_zade) KEY(hebrew_zadi) KEY(hebrew_qoph) \
    KEY(hebrew_kuf) KEY(hebrew_resh) KEY(hebrew_shin) KEY(hebrew_taw) KEY(hebrew_taf) KEY(Hebrew_switch)
// clang-format on

#define VYR_DLG_NAME(name) #name,
#define VYR_DLG_OWN_NAME(name, key) #name,
const char* const VYRDialog::KeyName[] = {VYR_DLG_KEYS(VYR_DLG_NAME, VYR_DLG_OWN_NAME) nullptr};

#define VYR_DLG_KEYSYM(key) XK_##key,
#define VYR_DLG_RENAMED_KEYSYM(name, key) XK_##key,
const unsigned short numkey[] = {VYR_DLG_KEYS(VYR_DLG_KEYSYM, VYR_DLG_RENAMED_KEYSYM) 0};

namespace {

constexpr int keyCount = std::size(numkey) - 1;

/// Among names that differ only in case, or not at all, the lower-case key comes first.
bool sortsBefore(int left, int right)
{
    const char* leftName = VYRDialog::KeyName[left];
    const char* rightName = VYRDialog::KeyName[right];
    if (const int order = strcasecmp(leftName, rightName))
        return order < 0;
    const int exactOrder = std::strcmp(leftName, rightName);
    return exactOrder != 0 ? exactOrder > 0 : left > right;
}

std::array<int, keyCount> sortedIndex()
{
    std::array<int, keyCount> index;
    std::iota(index.begin(), index.end(), 0);
    std::ranges::sort(index, sortsBefore);
    return index;
}

} // namespace

int l_VYRDialog::GetKeyIndex(const char* keyName)
{
    if (!keyName)
        return -1;
    static const auto index = sortedIndex();
    const auto order = [keyName](int entry) { return strcasecmp(VYRDialog::KeyName[entry], keyName); };
    const auto found = std::ranges::partition_point(index, [&](int entry) { return order(entry) < 0; });
    return found != index.end() && order(*found) == 0 ? *found : -1;
}

const char* nameOfKey(KeySym key)
{
    return VYRDialog::KeyName[std::find(numkey, numkey + keyCount, key) - numkey];
}
