<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
  The operator's texts of qtx-basic in Hungarian (hu).
  Written by hand, without a native speaker. If this is your language, please
  review it: the words should be those the timing software of your clubs uses
  (card, control, punch, readout, start, finish). docs/translating.md says how.
-->
<TS version="2.1" language="hu">
<context>
    <name>JournalTexts</name>
    <message>
        <source>The journal can be written again.</source>
        <translation>A napló ismét írható.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: neither the journal (%2) nor the result file takes its lines. Present it again once one of them can.</source>
        <translation>Az olvasó nem jelzett a(z) %1 számú dugókára: sorait sem a napló (%2), sem az eredményfájl nem fogadja. Tegye rá újra, amint valamelyik képes rá.</translation>
    </message>
    <message>
        <source>The lines are in the result file, but the journal could not be emptied (%1); it is tried again. A later start writes none of them twice.</source>
        <translation>A sorok az eredményfájlban vannak, de a naplót nem sikerült kiüríteni (%1); újra megpróbáljuk. Egy későbbi indítás egyiket sem írja be kétszer.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was kept as it is.</source>
        <translation>Egy korábbi futás naplója sérült volt; olvasható sorait visszaállítottuk, a naplót pedig változatlanul megtartottuk.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was moved to %1.</source>
        <translation>Egy korábbi futás naplója sérült volt; olvasható sorait visszaállítottuk, a naplót pedig áthelyeztük ide: %1.</translation>
    </message>
    <message>
        <source>%1 is named as a journal but is not a file that can be read (a folder, a link or a pipe); it was left alone.</source>
        <translation>A(z) %1 napló nevét viseli, de nem olvasható fájl (mappa, hivatkozás vagy cső); érintetlenül hagytuk.</translation>
    </message>
    <message>
        <source>The journal cannot be written (%1): each card&apos;s lines go straight into the result file before the reader signals. Should the program end between that write and the signal, nothing tells a later start of it: that card, presented again, gets a second line.</source>
        <translation>A napló nem írható (%1): minden dugóka sorai közvetlenül az eredményfájlba kerülnek, mielőtt az olvasó jelez. Ha a program az írás és a jelzés között leáll, egy későbbi indítás nem tud róla: az a dugóka újra ráhelyezve második sort kap.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the journal failed (%2) and could not take back what went in, so a later start may write the card from there; its lines do not go into the result file as well. Present it again.</source>
        <translation>Az olvasó nem jelzett a(z) %1 számú dugókára: a napló hibát jelzett (%2), és nem tudta visszavonni, ami bekerült, így egy későbbi indítás onnan írhatja a dugókát; sorai ezért nem kerülnek az eredményfájlba is. Tegye rá újra.</translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1; add it to the result file by hand.</source>
        <translation>Egy korábbi futás 1 sora visszaállítva ide: %1; adja hozzá kézzel az eredményfájlhoz.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1; add them to the result file by hand.</source>
        <translation>
            <numerusform>Egy korábbi futás %n sora visszaállítva ide: %1; adja hozzá kézzel az eredményfájlhoz.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1.</source>
        <translation>Egy korábbi futás 1 sora visszaállítva ide: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1.</source>
        <translation>
            <numerusform>Egy korábbi futás %n sora visszaállítva ide: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run was in its file already.</source>
        <translation>Egy korábbi futás 1 sora már a saját fájljában volt.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run were in their file already.</source>
        <translation>
            <numerusform>Egy korábbi futás %n sora már a saját fájljában volt.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run could not be written anywhere; it stays in the journal for the next start.</source>
        <translation>Egy korábbi futás 1 sorát nem sikerült sehova sem írni; a naplóban marad a következő indításig.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run could not be written anywhere; they stay in the journal for the next start.</source>
        <translation>
            <numerusform>Egy korábbi futás %n sorát nem sikerült sehova sem írni; a naplóban marad a következő indításig.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an ended run waits in its journal for %1; the next permanent reader writes it there.</source>
        <translation>Egy befejezett futás 1 sora várakozik a naplójában erre: %1; a következő folyamatos kiolvasás oda írja.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an ended run wait in its journal for %1; the next permanent reader writes them there.</source>
        <translation>
            <numerusform>Egy befejezett futás %n sora várakozik a naplójában erre: %1; a következő folyamatos kiolvasás oda írja.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines of an earlier run were recovered into %1; add them to the result file by hand, unless that is done already.</source>
        <translation>Egy korábbi futás sorai visszaállítva ide: %1; adja hozzá őket kézzel az eredményfájlhoz, ha még nem tette meg.</translation>
    </message>
    <message>
        <source>The journal %1 can only be read (its folder is read-only): its lines wait in it until it can be written.</source>
        <translation>A(z) %1 napló csak olvasható (a mappája írásvédett): sorai benne várnak, amíg írhatóvá nem válik.</translation>
    </message>
</context>
<context>
    <name>MainWindowLayout</name>
    <message>
        <source>Format Card</source>
        <translation>Dugóka formázása</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Szám</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Léptetés</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>Kiolvasás</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Olvasás</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Írás</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Control number</source>
        <translation>Pont száma</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rajt</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Cél</translation>
    </message>
    <message>
        <source>BatChk</source>
        <translation>Elem</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Result file</source>
        <translation>Eredményfájl</translation>
    </message>
    <message>
        <source>Choose result file</source>
        <translation>Eredményfájl kiválasztása</translation>
    </message>
    <message>
        <source>SI reader format</source>
        <translation>SI-olvasó formátum</translation>
    </message>
    <message>
        <source>QTX event centre format </source>
        <translation>QTX versenyközpont </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-fájlok (*.csv)</translation>
    </message>
</context>
<context>
    <name>PendingLinesQuestion</name>
    <message>
        <source>No result file is chosen yet.</source>
        <translation>Még nincs kiválasztva eredményfájl.</translation>
    </message>
    <message>
        <source>Result file: %1</source>
        <translation>Eredményfájl: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the permanent reader are not yet in the result file.</source>
        <translation>
            <numerusform>A folyamatos kiolvasás %n sora még nincs az eredményfájlban.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write them now, close without them, or keep the program open?</source>
        <translation>Beírja most, bezárja nélkülük, vagy nyitva hagyja a programot?</translation>
    </message>
    <message>
        <source>Write now</source>
        <translation>Beírás most</translation>
    </message>
    <message>
        <source>Close without them</source>
        <translation>Bezárás nélkülük</translation>
    </message>
    <message>
        <source>The lines could not be written to %1. The window stays open so that you can choose another result file.</source>
        <translation>A sorokat nem sikerült beírni ide: %1. Az ablak nyitva marad, hogy másik eredményfájlt választhasson.</translation>
    </message>
    <message>
        <source>the result file</source>
        <translation>az eredményfájl</translation>
    </message>
</context>
<context>
    <name>PermanentOwnerTexts</name>
    <message>
        <source>the window of qtx-basic</source>
        <translation>a qtx-basic ablaka</translation>
    </message>
    <message>
        <source>the station</source>
        <translation>az állomás</translation>
    </message>
    <message>
        <source>qtx-basic-cli permanent</source>
        <translation>qtx-basic-cli permanent</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>egy másik program</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>felhasználó: %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>folyamat: %1</translation>
    </message>
    <message>
        <source>%1 reads cards permanently</source>
        <translation>%1 folyamatosan olvassa a dugókákat</translation>
    </message>
    <message>
        <source>%1 reads cards into %2</source>
        <translation>%1 ide olvassa a dugókákat: %2</translation>
    </message>
    <message>
        <source>Permanent reader: %1.</source>
        <translation>Folyamatos kiolvasás: %1.</translation>
    </message>
    <message>
        <source>A permanent reader already runs: %1. A second one does not start, so that no card is read twice.</source>
        <translation>Már fut egy folyamatos kiolvasás: %1. Második nem indul, hogy egyetlen dugókát se olvassunk ki kétszer.</translation>
    </message>
    <message>
        <source>%1 kept the reader busy; the click was not carried out</source>
        <translation>%1 foglalva tartotta az olvasót; a kattintás nem lett végrehajtva</translation>
    </message>
    <message>
        <source>No permanent reader starts: who reads cards permanently on this machine cannot be established, because %1.</source>
        <translation>Nem indul folyamatos kiolvasás: nem állapítható meg, ki olvas folyamatosan dugókákat ezen a gépen, mert %1.</translation>
    </message>
</context>
<context>
    <name>PermanentReaderPort</name>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Lines wait: another program holds the result file. Close it there.</source>
        <translation>Sorok várnak: egy másik program tartja az eredményfájlt. Zárja be ott.</translation>
    </message>
    <message>
        <source>Lines wait: the result file cannot be opened. Check that its folder is there and that you may write in it.</source>
        <translation>Sorok várnak: az eredményfájl nem nyitható meg. Ellenőrizze, hogy megvan-e a mappája, és hogy írhat-e bele.</translation>
    </message>
    <message>
        <source>Lines wait: the result file could not be written; the disk may be full.</source>
        <translation>Sorok várnak: az eredményfájlt nem sikerült írni; lehet, hogy megtelt a lemez.</translation>
    </message>
    <message>
        <source>The reader did not signal card %1; its lines are kept. Present it again.</source>
        <translation>Az olvasó nem jelzett a(z) %1 számú dugókára; a sorai megmaradtak. Tegye rá újra.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines wait for the result file.</source>
        <translation>A(z) %1 számú dugóka újra az olvasón: a sorai az eredményfájlra várnak.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the recovery file %2.</source>
        <translation>A(z) %1 számú dugóka újra az olvasón: a sorai a(z) %2 mentőfájlban vannak.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the result file.</source>
        <translation>A(z) %1 számú dugóka újra az olvasón: a sorai az eredményfájlban vannak.</translation>
    </message>
    <message>
        <source>The lines that waited are in the result file now.</source>
        <translation>A várakozó sorok most már az eredményfájlban vannak.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Használat: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[kapcsolók]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentumok:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Súgót jelenít meg a parancssori kapcsolókról.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Súgót jelenít meg a Qt saját kapcsolóival együtt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Megjeleníti a verzióinformációt.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ismeretlen kapcsoló: „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ismeretlen kapcsolók: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Hiányzó érték ez után: „%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Váratlan érték ez után: „%1”.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>ReaderTexts</name>
    <message>
        <source>Reader ready</source>
        <translation>Az olvasó kész</translation>
    </message>
    <message>
        <source>No reader found</source>
        <translation>Nem található olvasó</translation>
    </message>
    <message>
        <source>Reader found but cannot be opened</source>
        <translation>Az olvasó megvan, de nem nyitható meg</translation>
    </message>
    <message>
        <source>The reader is plugged in, but this user may not open it. Check that the access rule 70-qtx-reader.rules is installed, then log out and in again, or plug the reader in again. The user guide&apos;s section &quot;Access to the reader (Linux)&quot; tells more.</source>
        <translation>Az olvasó csatlakoztatva van, de ez a felhasználó nem nyithatja meg. Ellenőrizze, hogy a 70-qtx-reader.rules hozzáférési szabály telepítve van-e, majd jelentkezzen ki és be, vagy csatlakoztassa újra az olvasót. A felhasználói útmutató „Access to the reader (Linux)” szakasza többet mond.</translation>
    </message>
    <message>
        <source>The reader is plugged in, but it could not be opened: another program, such as a tool that talks to the reader, has opened it for itself alone, or the reader was unplugged just then. Close that program; if that does not help, plug the reader in again.</source>
        <translation>Az olvasó csatlakoztatva van, de nem sikerült megnyitni: egy másik program, például egy, az olvasóval kommunikáló eszköz, kizárólag magának nyitotta meg, vagy az olvasót épp akkor húzták ki. Zárja be azt a programot; ha ez nem segít, csatlakoztassa újra az olvasót.</translation>
    </message>
</context>
<context>
    <name>ResultPath</name>
    <message>
        <source>%1 is a folder; the result file has to be a file. Add the file&apos;s name.</source>
        <translation>%1 egy mappa; az eredményfájlnak fájlnak kell lennie. Adja meg a fájl nevét.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket) and keeps no lines. Choose a file.</source>
        <translation>%1 nem szabályos fájl (eszközfájl, cső vagy socket), és nem őriz meg sorokat. Válasszon fájlt.</translation>
    </message>
    <message>
        <source>%1 lies in %2, where the system shows its devices and its own state; it keeps no files. Choose a file on a disk.</source>
        <translation>%1 itt található: %2, ahol a rendszer az eszközfájljait és saját állapotát mutatja; itt nem maradnak meg fájlok. Válasszon fájlt egy lemezen.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Exit codes:
</source>
        <translation>Kilépési kódok:
</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader</source>
        <translation>használati hiba: semmi sem lett elküldve az olvasónak</translation>
    </message>
    <message>
        <source>no reader, or a reader that cannot be opened</source>
        <translation>nincs olvasó, vagy az olvasó nem nyitható meg</translation>
    </message>
    <message>
        <source>the reader stayed busy with another program</source>
        <translation>az olvasót továbbra is egy másik program foglalta</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Megjeleníti ezt a súgót.</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Parancsok:
</translation>
    </message>
    <message>
        <source>Run %1 --help for the commands.</source>
        <translation>A parancsokat a(z) %1 --help mutatja.</translation>
    </message>
    <message>
        <source>done: the reader signalled</source>
        <translation>kész: az olvasó jelzett</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost</source>
        <translation>nem készült el: nincs dugóka, a dugóka elmozdult, egy cella ellenőrzése nem sikerült, megszakadt a kapcsolat az olvasóval</translation>
    </message>
    <message>
        <source>The QTX desk reader from the command line.</source>
        <translation>A QTX asztali olvasó parancssorból.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>A futtatandó parancs.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Nincs megadva parancs.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Ismeretlen parancs: „%1”.</translation>
    </message>
    <message>
        <source>Formats the card on the reader as a blank card numbered NUMBER.</source>
        <translation>Az olvasón lévő dugókát NUMBER számú üres dugókává formázza.</translation>
    </message>
    <message>
        <source>The card number, 0 to %1.</source>
        <translation>A dugóka száma, 0 és %1 között.</translation>
    </message>
    <message>
        <source>format takes one card number, a whole number from 0 to %1.</source>
        <translation>A format egy dugókaszámot vár, 0 és %1 közötti egész számot.</translation>
    </message>
    <message>
        <source>The card number %1 is out of range: a card holds 0 to %2.</source>
        <translation>A(z) %1 dugókaszám kívül esik a tartományon: egy dugóka száma 0 és %2 között lehet.</translation>
    </message>
    <message>
        <source>The card was not formatted: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>A dugóka nem lett formázva: nincs dugóka az olvasón, vagy elmozdult. Fektesse laposan az olvasóra, és futtassa újra a parancsot.</translation>
    </message>
    <message>
        <source>A folder lies at the result file&apos;s place %1; the lines wait. Move it away.</source>
        <translation>Az eredményfájl helyén (%1) egy mappa van; a sorok várnak. Vigye el onnan.</translation>
    </message>
    <message>
        <source>Something other than a file (a device, a pipe or a socket) lies at the result file&apos;s place %1; the lines wait. Put the file back.</source>
        <translation>Az eredményfájl helyén (%1) valami más van, mint fájl (eszközfájl, cső vagy socket); a sorok várnak. Tegye vissza a fájlt.</translation>
    </message>
    <message>
        <source>The result file %1 lies on a file system that is mounted read-only; the lines wait. Mount it for writing.</source>
        <translation>A(z) %1 eredményfájl csak olvasásra csatolt fájlrendszeren van; a sorok várnak. Csatolja írhatóan.</translation>
    </message>
    <message>
        <source>The result file %1 is held by another program (an office suite or another program that writes to it); its lines wait. Close it there.</source>
        <translation>A(z) %1 eredményfájlt egy másik program tartja (egy irodai programcsomag vagy egy másik program, amely ír bele); a sorai várnak. Zárja be ott.</translation>
    </message>
    <message>
        <source>The folder %1 of the result file is missing; the lines wait. Create it.</source>
        <translation>Az eredményfájl %1 mappája hiányzik; a sorok várnak. Hozza létre.</translation>
    </message>
    <message>
        <source>The result file %1 has gone since the lines before went into it; the lines wait for it to come back. Put it back.</source>
        <translation>A(z) %1 eredményfájl eltűnt, mióta az előző sorok bekerültek; a sorok várják, hogy visszakerüljön. Tegye vissza.</translation>
    </message>
    <message>
        <source>No permission to write the result file %1; the lines wait. Let this user write it.</source>
        <translation>Nincs jogosultság a(z) %1 eredményfájl írására; a sorok várnak. Engedélyezze ennek a felhasználónak az írást.</translation>
    </message>
    <message>
        <source>The result file %1 cannot be opened; another program may hold it. The lines wait.</source>
        <translation>A(z) %1 eredményfájl nem nyitható meg; talán egy másik program tartja. A sorok várnak.</translation>
    </message>
    <message>
        <source>The result file %1 could not be written; the disk may be full. The lines wait. Make room on the disk.</source>
        <translation>A(z) %1 eredményfájlt nem sikerült írni; a lemez talán megtelt. A sorok várnak. Szabadítson fel helyet a lemezen.</translation>
    </message>
    <message>
        <source>The computer could not be kept awake and may go to sleep while the permanent reader runs; turn automatic sleep off in its power settings.</source>
        <translation>A számítógépet nem sikerült ébren tartani, és a folyamatos kiolvasás alatt alvó állapotba kerülhet; kapcsolja ki az automatikus alvást az energiagazdálkodási beállításokban.</translation>
    </message>
    <message>
        <source>Reads every card presented from now on once and appends its lines to FILE, until ended by a signal or Ctrl+C.</source>
        <translation>Mostantól minden ráhelyezett dugókát egyszer kiolvas, és sorait a FILE végéhez fűzi, amíg egy jelzés vagy a Ctrl+C le nem állítja.</translation>
    </message>
    <message>
        <source>event-centre (one line a card, the default) or si-reader (one line a punch).</source>
        <translation>event-centre (dugókánként egy sor, alapértelmezés) vagy si-reader (lyukasztásonként egy sor).</translation>
    </message>
    <message>
        <source>--format is event-centre or si-reader.</source>
        <translation>A --format értéke event-centre vagy si-reader.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1; it is in %2. Add it to the result file by hand.</source>
        <translation>1 sort nem sikerült beírni ide: %1; a sor itt van: %2. Adja hozzá kézzel az eredményfájlhoz.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1; they are in %2. Add them to the result file by hand.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n sort nem sikerült beírni ide: %1; ezek itt vannak: %2. Adja hozzá őket kézzel az eredményfájlhoz.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line could not be written to %1, nor to a recovery file; it stays in the journal, and the next start writes it.</source>
        <translation>1 sort nem sikerült beírni sem ide: %1, sem mentőfájlba; a naplóban marad, és a következő indítás beírja.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1, nor to a recovery file; they stay in the journal, and the next start writes them.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n sort nem sikerült beírni sem ide: %1, sem mentőfájlba; a naplóban maradnak, és a következő indítás beírja őket.</numerusform>
        </translation>
    </message>
    <message>
        <source>a setup card</source>
        <translation>beállító dugóka</translation>
    </message>
    <message>
        <source>a command card (switch on)</source>
        <translation>parancsdugóka (bekapcsolás)</translation>
    </message>
    <message>
        <source>a command card (switch off)</source>
        <translation>parancsdugóka (kikapcsolás)</translation>
    </message>
    <message>
        <source>a command card (battery check)</source>
        <translation>parancsdugóka (elemellenőrzés)</translation>
    </message>
    <message>
        <source>a punch card</source>
        <translation>versenydugóka</translation>
    </message>
    <message>
        <source>Reads the card on the reader: a line Card TAB number, then one line a punch, label TAB time.</source>
        <translation>Kiolvassa az olvasón lévő dugókát: egy sor Card TAB szám, majd lyukasztásonként egy sor, címke TAB idő.</translation>
    </message>
    <message>
        <source>Prints one JSON object: {&quot;card&quot;: number, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</source>
        <translation>Egy JSON-objektumot ír ki: {&quot;card&quot;: szám, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</translation>
    </message>
    <message>
        <source>read takes no arguments besides --json.</source>
        <translation>A read a --json kapcsolón kívül nem vár argumentumot.</translation>
    </message>
    <message>
        <source>Card %1 is %2, not a punch card: it holds no punches. The reader did not signal.</source>
        <translation>A(z) %1 számú dugóka %2, nem versenydugóka: nincs rajta lyukasztás. Az olvasó nem jelzett.</translation>
    </message>
    <message>
        <source>The card could not be read: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>A dugókát nem sikerült kiolvasni: nincs dugóka az olvasón, vagy elmozdult. Fektesse laposan az olvasóra, és futtassa újra a parancsot.</translation>
    </message>
    <message>
        <source>not done: no card, card moved, reader lost, or a setup or command card, which holds no punches</source>
        <translation>nem készült el: nincs dugóka, a dugóka elmozdult, megszakadt a kapcsolat az olvasóval, vagy beállító vagy parancsdugóka, amelyen nincs lyukasztás</translation>
    </message>
    <message>
        <source>The reader is busy with another program. Run the command again once that program is done.</source>
        <translation>Az olvasót egy másik program foglalja. Futtassa újra a parancsot, ha az a program végzett.</translation>
    </message>
    <message>
        <source>. Plug the reader in and run the command again.</source>
        <translation>. Csatlakoztassa az olvasót, és futtassa újra a parancsot.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a setup card, then counts down to the unit time; the reader signals at 0.</source>
        <translation>Az olvasón lévő dugókát beállító dugókává teszi, majd visszaszámol az egység idejéig; az olvasó 0-nál jelez.</translation>
    </message>
    <message>
        <source>control NUMBER (0 to %1), clear, start or finish.</source>
        <translation>control NUMBER (0 és %1 között), clear, start vagy finish.</translation>
    </message>
    <message>
        <source>setup takes control NUMBER, clear, start or finish.</source>
        <translation>A setup ezeket várja: control NUMBER, clear, start vagy finish.</translation>
    </message>
    <message>
        <source>The control number is a whole number from 0 to %1.</source>
        <translation>A pont száma 0 és %1 közötti egész szám.</translation>
    </message>
    <message>
        <source>The setup card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>A beállító dugóka nem lett megírva: nincs dugóka az olvasón, vagy elmozdult. Fektesse laposan az olvasóra, és futtassa újra a parancsot.</translation>
    </message>
    <message>
        <source>The countdown was ended before 0; the reader did not signal. Run the command again to set the unit up.</source>
        <translation>A visszaszámlálás 0 előtt leállt; az olvasó nem jelzett. Futtassa újra a parancsot az egység beállításához.</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost, or the countdown ended before 0</source>
        <translation>nem készült el: nincs dugóka, a dugóka elmozdult, egy cella ellenőrzése nem sikerült, megszakadt a kapcsolat az olvasóval, vagy a visszaszámlálás 0 előtt véget ért</translation>
    </message>
    <message>
        <source>. Plug the reader in; the permanent reader goes on looking for it.</source>
        <translation>. Csatlakoztassa az olvasót; a folyamatos kiolvasás tovább keresi.</translation>
    </message>
    <message>
        <source> The permanent reader goes on trying.</source>
        <translation> A folyamatos kiolvasás tovább próbálkozik.</translation>
    </message>
    <message>
        <source>Reader ready again; the permanent reader reads on.</source>
        <translation>Az olvasó ismét kész; a folyamatos kiolvasás folytatódik.</translation>
    </message>
    <message>
        <source>The reader is free again after %1 s; the permanent reader reads on.</source>
        <translation>Az olvasó %1 s után ismét szabad; a folyamatos kiolvasás folytatódik.</translation>
    </message>
    <message>
        <source>The reader is held by another program%1; the permanent reader keeps trying until it is free.</source>
        <translation>Az olvasót egy másik program tartja%1; a folyamatos kiolvasás addig próbálkozik, amíg fel nem szabadul.</translation>
    </message>
    <message>
        <source>The reader has been held by another program%1 for %2 s; the permanent reader keeps trying.</source>
        <translation>Az olvasót egy másik program tartja%1 már %2 s óta; a folyamatos kiolvasás tovább próbálkozik.</translation>
    </message>
    <message>
        <source>process %1</source>
        <comment>the program that holds the reader</comment>
        <translation>folyamat: %1</translation>
    </message>
    <message>
        <source>Tells whether the reader is ready.</source>
        <translation>Megmondja, hogy kész-e az olvasó.</translation>
    </message>
    <message>
        <source>status takes no arguments.</source>
        <translation>A status nem vár argumentumot.</translation>
    </message>
    <message>
        <source>the reader is ready</source>
        <translation>az olvasó kész</translation>
    </message>
    <message>
        <source>Makes the card on the reader a command card: units switch on or off, or check their battery.</source>
        <translation>Az olvasón lévő dugókát parancsdugókává teszi: az egységek be- vagy kikapcsolnak, vagy ellenőrzik az elemüket.</translation>
    </message>
    <message>
        <source>on, off or battery.</source>
        <translation>on, off vagy battery.</translation>
    </message>
    <message>
        <source>command takes on, off or battery.</source>
        <translation>A command ezeket várja: on, off vagy battery.</translation>
    </message>
    <message>
        <source>The command card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>A parancsdugóka nem lett megírva: nincs dugóka az olvasón, vagy elmozdult. Fektesse laposan az olvasóra, és futtassa újra a parancsot.</translation>
    </message>
    <message>
        <source>No permanent reader starts: this user has no home folder and XDG_DATA_HOME is not set, so the journal of signalled cards would have no place where the next start finds it.</source>
        <translation>Nem indul folyamatos kiolvasás: ennek a felhasználónak nincs saját mappája, és az XDG_DATA_HOME nincs beállítva, így a jelzett dugókák naplójának nem lenne helye, ahol a következő indítás megtalálja.</translation>
    </message>
    <message>
        <source>done: the reader signalled (permanent: every card&apos;s lines are in the result file)</source>
        <translation>kész: az olvasó jelzett (permanent: minden dugóka sorai az eredményfájlban vannak)</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost
     (read: a setup or command card; permanent: some lines are in a recovery file)</source>
        <translation>nem készült el: nincs dugóka, a dugóka elmozdult, egy cella ellenőrzése nem sikerült, megszakadt a kapcsolat az olvasóval
     (read: beállító vagy parancsdugóka; permanent: néhány sor egy mentőfájlban van)</translation>
    </message>
    <message>
        <source>some lines are in no file yet: they wait in the journal for the next start</source>
        <translation>néhány sor még egyetlen fájlban sincs: a naplóban várják a következő indítást</translation>
    </message>
    <message>
        <source>some cards were not signalled and their lines are in no file: present them again</source>
        <translation>néhány dugókára az olvasó nem jelzett, és soraik egyetlen fájlban sincsenek: tegye rá őket újra</translation>
    </message>
    <message>
        <source>Permanent reading could be taken now; the station reads cards.</source>
        <translation>A folyamatos kiolvasás most átvehető volt; az állomás olvassa a dugókákat.</translation>
    </message>
    <message>
        <source>The station tries again every %1 s, and says this again every minute while it lasts.</source>
        <translation>Az állomás %1 másodpercenként újrapróbálja, és ezt percenként újra közli, amíg tart.</translation>
    </message>
    <message>
        <source>its lines wait in the journal for the result file.</source>
        <translation>sorai a naplóban várják az eredményfájlt.</translation>
    </message>
    <message>
        <source>its lines are in the recovery file %1: add them to the result file by hand.</source>
        <translation>sorai a(z) %1 mentőfájlban vannak: adja hozzá őket kézzel az eredményfájlhoz.</translation>
    </message>
    <message>
        <source>its lines are in the result file %1.</source>
        <translation>sorai a(z) %1 eredményfájlban vannak.</translation>
    </message>
    <message>
        <source>Card %1 was presented again and signalled, with no second line; %2</source>
        <translation>A(z) %1 számú dugókát újra ráhelyezték, és az olvasó jelzett, második sor nélkül; %2</translation>
    </message>
    <message>
        <source>Card %1 was presented again but not signalled: present it once more. No second line; %2</source>
        <translation>A(z) %1 számú dugókát újra ráhelyezték, de az olvasó nem jelzett: tegye rá még egyszer. Nincs második sor; %2</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the reader went away or did not take the signal. Its lines are kept; present it again as the next card, and it is signalled without a second line.</source>
        <translation>Az olvasó nem jelzett a(z) %1 számú dugókára: eltűnt, vagy nem fogadta a jelzést. Sorai megmaradtak; tegye rá újra következő dugókaként, és az olvasó második sor nélkül jelez.</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file</source>
        <translation>minden dugóka sorai az eredményfájlban vannak</translation>
    </message>
    <message>
        <source>some lines are in a recovery file, named on standard error</source>
        <translation>néhány sor egy mentőfájlban van, amelyet a hibakimenet megnevez</translation>
    </message>
    <message>
        <source>another permanent reader runs on this computer, or who reads permanently cannot be established</source>
        <translation>ezen a számítógépen már fut egy másik folyamatos kiolvasás, vagy nem állapítható meg, ki olvas folyamatosan</translation>
    </message>
    <message>
        <source>Card %1 was never signalled; its lines are kept. Presented again as the next card to a permanent reader, it is signalled without a second line.</source>
        <translation>A(z) %1 számú dugókára az olvasó sosem jelzett; sorai megmaradtak. Ha következő dugókaként újra ráteszi egy folyamatos kiolvasásra, az olvasó második sor nélkül jelez.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were never signalled: %1. Their lines are kept; presented again as the next card to a permanent reader, each is signalled without a second line.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n dugókára az olvasó sosem jelzett: %1. Soraik megmaradtak; ha bármelyiket következő dugókaként újra ráteszi egy folyamatos kiolvasásra, az olvasó második sor nélkül jelez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 was not signalled and its lines are in no file: present it again to a permanent reader.</source>
        <translation>A(z) %1 számú dugókára az olvasó nem jelzett, és sorai egyetlen fájlban sincsenek: tegye rá újra egy folyamatos kiolvasásra.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were not signalled and their lines are in no file: %1. Present them again to a permanent reader.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n dugókára az olvasó nem jelzett, és soraik egyetlen fájlban sincsenek: %1. Tegye rá őket újra egy folyamatos kiolvasásra.</numerusform>
        </translation>
    </message>
    <message>
        <source>done, but standard output could not be written
     (read: the card was read and signalled, its text not printed)</source>
        <translation>kész, de a szabványos kimenetre nem sikerült írni
     (read: a dugóka kiolvasva, az olvasó jelzett, a szövege nem íródott ki)</translation>
    </message>
    <message>
        <source>1 message could not be written to standard error, which was not read; it was left out.</source>
        <translation>1 üzenet kimaradt: nem sikerült a szabványos hibakimenetre írni, mert senki sem olvasta.</translation>
    </message>
    <message numerus="yes">
        <source>%n messages could not be written to standard error, which was not read; they were left out.</source>
        <comment>messages left out</comment>
        <translation>
            <numerusform>%n üzenet kimaradt: nem sikerült a szabványos hibakimenetre írni, mert senki sem olvasta.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row could not be printed on standard output, which was not read; it was left out. Its card was read as ever.</source>
        <translation>1 sor kimaradt: nem sikerült a szabványos kimenetre írni, mert senki sem olvasta. A dugókát a program a szokásos módon kiolvasta.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows could not be printed on standard output, which was not read; they were left out. Their cards were read as ever.</source>
        <comment>rows left out</comment>
        <translation>
            <numerusform>%n sor kimaradt: nem sikerült a szabványos kimenetre írni, mert senki sem olvasta. A dugókákat a program a szokásos módon kiolvasta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Standard output cannot be written (%1); the rows are not printed from now on. The cards are read as ever.</source>
        <translation>A szabványos kimenetre nem lehet írni (%1); mostantól nem íródnak ki a sorok. A dugókák kiolvasása a szokásos módon folyik.</translation>
    </message>
    <message>
        <source>the program was made to end before it was read</source>
        <translation>a programot leállították, mielőtt elolvasták volna</translation>
    </message>
    <message>
        <source>Standard output could not be written (%1); what the command printed is lost.</source>
        <translation>A szabványos kimenetre nem sikerült írni (%1); elveszett, amit a parancs kiírt.</translation>
    </message>
    <message>
        <source>the card was read and the reader signalled, but its text could not be printed</source>
        <translation>a dugóka kiolvasva, és az olvasó jelzett, de a szövegét nem sikerült kiírni</translation>
    </message>
    <message>
        <source>Card %1 was read and the reader signalled, but its text could not be printed: standard output could not be written (%2). Read the card again.</source>
        <translation>A(z) %1 számú dugóka kiolvasva, és az olvasó jelzett, de a szövegét nem sikerült kiírni: a szabványos kimenetre nem sikerült írni (%2). Olvassa ki újra a dugókát.</translation>
    </message>
    <message>
        <source>done, but standard output could not be written</source>
        <translation>kész, de a szabványos kimenetre nem sikerült írni</translation>
    </message>
    <message>
        <source>the reader is ready, but standard output could not be written</source>
        <translation>az olvasó kész, de a szabványos kimenetre nem sikerült írni</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file, but standard output could not be written</source>
        <translation>minden dugóka sorai az eredményfájlban vannak, de a szabványos kimenetre nem sikerült írni</translation>
    </message>
    <message>
        <source>database init CONNINFO: makes the table qtx_readout that the stations write into, for the event&apos;s administrator; what is there already stays.</source>
        <translation>database init CONNINFO: létrehozza a qtx_readout táblát, amelybe az állomások írnak, a verseny adminisztrátorának; ami már megvan, megmarad.</translation>
    </message>
    <message>
        <source>What to do: init.</source>
        <translation>A teendő: init.</translation>
    </message>
    <message>
        <source>The database: a libpq connection string or URI, without a password.</source>
        <translation>Az adatbázis: libpq kapcsolódási karakterlánc vagy URI, jelszó nélkül.</translation>
    </message>
    <message>
        <source>the table is there, of this version</source>
        <translation>a tábla megvan, ebben a verzióban</translation>
    </message>
    <message>
        <source>the database could not be reached or refused the table</source>
        <translation>az adatbázis nem volt elérhető, vagy elutasította a táblát</translation>
    </message>
    <message>
        <source>usage error, a connection string that cannot be read or holds a password, or a table of another schema version</source>
        <translation>használati hiba, olvashatatlan vagy jelszót tartalmazó kapcsolódási karakterlánc, vagy más sémaverziójú tábla</translation>
    </message>
    <message>
        <source>database takes init and a connection string.</source>
        <translation>a database az init szót és egy kapcsolódási karakterláncot vár.</translation>
    </message>
    <message>
        <source>The table could not be made: %1</source>
        <translation>A táblát nem sikerült létrehozni: %1</translation>
    </message>
    <message>
        <source>The table qtx_readout is ready (schema version %1).</source>
        <translation>A qtx_readout tábla kész (sémaverzió: %1).</translation>
    </message>
    <message>
        <source>1 row waits for the database since %1: %2. It stays in the journal and goes as soon as the database takes it.</source>
        <translation>1 sor vár az adatbázisra ennyi óta: %1: %2. A naplóban marad, és megy, amint az adatbázis átveszi.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait for the database since %1: %2. They stay in the journal and go as soon as the database takes them.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n sor vár az adatbázisra ennyi óta: %1: %2. A naplóban maradnak, és mennek, amint az adatbázis átveszi őket.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every row that waited is in the database now.</source>
        <translation>Minden váró sor bekerült az adatbázisba.</translation>
    </message>
    <message>
        <source>The database holds record %1 of this station (card %2 here) with other content already: the row stays in the journal and is not sent again in this run. Was the data folder restored from a backup?</source>
        <translation>Az adatbázisban már megvan ennek az állomásnak a(z) %1. rekordja (itt a(z) %2 számú dugóka) más tartalommal: a sor a naplóban marad, és ebben a futásban nem küldjük újra. Biztonsági mentésből állították vissza az adatmappát?</translation>
    </message>
    <message>
        <source>The result file; none with --database alone.</source>
        <translation>Az eredményfájl; csak --database esetén nincs.</translation>
    </message>
    <message>
        <source>Also writes every card, exactly once, into the table qtx_readout of this PostgreSQL database: a libpq connection string or URI, without a password (that goes in ~/.pgpass, PGPASSFILE or a pg_service file).</source>
        <translation>Minden dugókát pontosan egyszer beír ennek a PostgreSQL-adatbázisnak a qtx_readout táblájába is: libpq kapcsolódási karakterlánc vagy URI, jelszó nélkül (az a ~/.pgpass fájlba, a PGPASSFILE által megadott fájlba vagy egy pg_service fájlba kerül).</translation>
    </message>
    <message>
        <source>The station&apos;s name in the database&apos;s rows, unique among the event&apos;s stations (default: the computer&apos;s name).</source>
        <translation>Az állomás neve az adatbázis soraiban, egyedi a verseny állomásai között (alapértelmezés: a számítógép neve).</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader; also a connection string that cannot be read or holds a password, and a table of another schema version</source>
        <translation>használati hiba: semmi sem ment az olvasónak; olvashatatlan vagy jelszót tartalmazó kapcsolódási karakterlánc, és más sémaverziójú tábla is</translation>
    </message>
    <message>
        <source>some lines are in no file yet, or some rows not in the database yet: they wait in the journal for the next start</source>
        <translation>néhány sor még egyetlen fájlban sincs, vagy még nincs az adatbázisban: a naplóban várják a következő indítást</translation>
    </message>
    <message>
        <source>permanent takes one result file, a database (--database CONNINFO), or both.</source>
        <translation>a permanent egy eredményfájlt, egy adatbázist (--database CONNINFO) vagy mindkettőt vár.</translation>
    </message>
    <message>
        <source>--station needs a name.</source>
        <translation>a --station nevet vár.</translation>
    </message>
    <message>
        <source>--station names the station in a database: give --database as well.</source>
        <translation>a --station az állomást nevezi meg egy adatbázisban: adja meg a --database kapcsolót is.</translation>
    </message>
    <message>
        <source>The station&apos;s record numbers cannot be kept: %1. No card is read.</source>
        <translation>Az állomás rekordszámait nem lehet vezetni: %1. Egy dugóka sem kerül beolvasásra.</translation>
    </message>
    <message>
        <source>The database&apos;s table is of another version: %1. The rows stay in the journal.</source>
        <translation>Az adatbázis táblája más verziójú: %1. A sorok a naplóban maradnak.</translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database; the next start of permanent --database sends it.</source>
        <translation>1 sor vár a naplóban az adatbázisra; a permanent --database következő indítása elküldi.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database; the next start of permanent --database sends them.</source>
        <comment>rows left when permanent ends</comment>
        <translation>
            <numerusform>%n sor vár a naplóban az adatbázisra; a permanent --database következő indítása elküldi őket.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database, read at %1; permanent --database sends it and says why it waits.</source>
        <translation>1 sor vár a naplóban az adatbázisra, beolvasva: %1; a permanent --database elküldi, és megmondja, miért vár.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database, the oldest read at %1; permanent --database sends them and says why they wait.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n sor vár a naplóban az adatbázisra, a legrégebbi beolvasva: %1; a permanent --database elküldi őket, és megmondja, miért várnak.</numerusform>
        </translation>
    </message>
    <message>
        <source>The station last said why they wait: %1</source>
        <translation>Az állomás legutóbb ezt mondta a várakozás okáról: %1</translation>
    </message>
</context>
<context>
    <name>qtx::ReaderStatusLine</name>
    <message>
        <source>Reader status</source>
        <translation>Olvasó állapota</translation>
    </message>
    <message>
        <source>Reader lock unusable</source>
        <translation>Az olvasó zárolása nem használható</translation>
    </message>
</context>
<context>
    <name>qtx::TForm1</name>
    <message>
        <source>Punches</source>
        <translation>Lyukasztások</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
</context>
</TS>
