<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
  The operator's texts of qtx-basic in Estonian (et).
  Written by hand, without a native speaker. If this is your language, please
  review it: the words should be those the timing software of your clubs uses
  (card, control, punch, readout, start, finish). docs/translating.md says how.
-->
<TS version="2.1" language="et">
<context>
    <name>JournalTexts</name>
    <message>
        <source>The journal can be written again.</source>
        <translation>Päevikut saab jälle kirjutada.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: neither the journal (%2) nor the result file takes its lines. Present it again once one of them can.</source>
        <translation>Lugeja ei andnud kiibile %1 signaali: selle ridu ei võta vastu ei päevik (%2) ega tulemusfail. Asetage kiip uuesti lugejale, kui üks neist seda saab.</translation>
    </message>
    <message>
        <source>The lines are in the result file, but the journal could not be emptied (%1); it is tried again. A later start writes none of them twice.</source>
        <translation>Read on tulemusfailis, kuid päevikut ei õnnestunud tühjendada (%1); seda proovitakse uuesti. Hilisem käivitus ei kirjuta ühtegi neist kaks korda.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was kept as it is.</source>
        <translation>Varasema käigu päevik oli rikutud; selle loetavad read taastati ja päevik jäeti nii, nagu see oli.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was moved to %1.</source>
        <translation>Varasema käigu päevik oli rikutud; selle loetavad read taastati ja päevik teisaldati asukohta %1.</translation>
    </message>
    <message>
        <source>%1 is named as a journal but is not a file that can be read (a folder, a link or a pipe); it was left alone.</source>
        <translation>%1 kannab päeviku nime, kuid ei ole loetav fail (kaust, link või toru); see jäeti puutumata.</translation>
    </message>
    <message>
        <source>The journal cannot be written (%1): each card&apos;s lines go straight into the result file before the reader signals. Should the program end between that write and the signal, nothing tells a later start of it: that card, presented again, gets a second line.</source>
        <translation>Päevikut ei saa kirjutada (%1): iga kiibi read lähevad otse tulemusfaili, enne kui lugeja annab signaali. Kui programm lõpeb selle kirjutamise ja signaali vahel, ei saa hilisem käivitus sellest teada: see kiip saab uuesti asetades teise rea.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the journal failed (%2) and could not take back what went in, so a later start may write the card from there; its lines do not go into the result file as well. Present it again.</source>
        <translation>Lugeja ei andnud kiibile %1 signaali: päevik ebaõnnestus (%2) ega saanud sisse läinut tagasi võtta, nii et hilisem käivitus võib kiibi sealt kirjutada; selle read ei lähe seetõttu ka tulemusfaili. Asetage kiip uuesti lugejale.</translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1; add it to the result file by hand.</source>
        <translation>Varasema käigu 1 rida taastati faili %1; lisage see tulemusfaili käsitsi.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1; add them to the result file by hand.</source>
        <translation>
            <numerusform>Varasema käigu %n rida taastati faili %1; lisage see tulemusfaili käsitsi.</numerusform>
            <numerusform>Varasema käigu %n rida taastati faili %1; lisage need tulemusfaili käsitsi.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1.</source>
        <translation>Varasema käigu 1 rida taastati faili %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1.</source>
        <translation>
            <numerusform>Varasema käigu %n rida taastati faili %1.</numerusform>
            <numerusform>Varasema käigu %n rida taastati faili %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run was in its file already.</source>
        <translation>Varasema käigu 1 rida oli juba oma failis.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run were in their file already.</source>
        <translation>
            <numerusform>Varasema käigu %n rida oli juba oma failis.</numerusform>
            <numerusform>Varasema käigu %n rida oli juba oma failis.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run could not be written anywhere; it stays in the journal for the next start.</source>
        <translation>Varasema käigu 1 rida ei õnnestunud kuhugi kirjutada; see jääb päevikusse järgmise käivituseni.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run could not be written anywhere; they stay in the journal for the next start.</source>
        <translation>
            <numerusform>Varasema käigu %n rida ei õnnestunud kuhugi kirjutada; see jääb päevikusse järgmise käivituseni.</numerusform>
            <numerusform>Varasema käigu %n rida ei õnnestunud kuhugi kirjutada; need jäävad päevikusse järgmise käivituseni.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an ended run waits in its journal for %1; the next permanent reader writes it there.</source>
        <translation>Lõppenud käigu 1 rida ootab selle päevikus faili %1; järgmine püsilugemine kirjutab selle sinna.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an ended run wait in its journal for %1; the next permanent reader writes them there.</source>
        <translation>
            <numerusform>Lõppenud käigu %n rida ootab selle päevikus faili %1; järgmine püsilugemine kirjutab selle sinna.</numerusform>
            <numerusform>Lõppenud käigu %n rida ootavad selle päevikus faili %1; järgmine püsilugemine kirjutab need sinna.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines of an earlier run were recovered into %1; add them to the result file by hand, unless that is done already.</source>
        <translation>Varasema käigu read taastati faili %1; lisage need tulemusfaili käsitsi, kui seda pole veel tehtud.</translation>
    </message>
    <message>
        <source>The journal %1 can only be read (its folder is read-only): its lines wait in it until it can be written.</source>
        <translation>Päevikut %1 saab ainult lugeda (selle kaust on kirjutuskaitstud): selle read ootavad selles, kuni sinna saab kirjutada.</translation>
    </message>
</context>
<context>
    <name>MainWindowLayout</name>
    <message>
        <source>Format Card</source>
        <translation>Vorminda kiip</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Kasvav</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>Loe kiip</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Loe</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Kirjuta</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>KP</translation>
    </message>
    <message>
        <source>Control number</source>
        <translation>KP number</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Kustutus</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finiš</translation>
    </message>
    <message>
        <source>BatChk</source>
        <translation>Patarei</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sees</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Väljas</translation>
    </message>
    <message>
        <source>Result file</source>
        <translation>Tulemusfail</translation>
    </message>
    <message>
        <source>Choose result file</source>
        <translation>Vali tulemusfail</translation>
    </message>
    <message>
        <source>SI reader format</source>
        <translation>SI-lugeja vorming</translation>
    </message>
    <message>
        <source>QTX event centre format </source>
        <translation>QTX võistluskeskuse vorming </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-failid (*.csv)</translation>
    </message>
</context>
<context>
    <name>PendingLinesQuestion</name>
    <message>
        <source>No result file is chosen yet.</source>
        <translation>Tulemusfaili pole veel valitud.</translation>
    </message>
    <message>
        <source>Result file: %1</source>
        <translation>Tulemusfail: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the permanent reader are not yet in the result file.</source>
        <translation>
            <numerusform>Püsilugemise %n rida pole veel tulemusfailis.</numerusform>
            <numerusform>Püsilugemise %n rida pole veel tulemusfailis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write them now, close without them, or keep the program open?</source>
        <translation>Kas kirjutada need kohe, sulgeda ilma nendeta või jätta programm avatuks?</translation>
    </message>
    <message>
        <source>Write now</source>
        <translation>Kirjuta kohe</translation>
    </message>
    <message>
        <source>Close without them</source>
        <translation>Sulge ilma nendeta</translation>
    </message>
    <message>
        <source>The lines could not be written to %1. The window stays open so that you can choose another result file.</source>
        <translation>Ridu ei õnnestunud kirjutada faili %1. Aken jääb avatuks, et saaksite valida teise tulemusfaili.</translation>
    </message>
    <message>
        <source>the result file</source>
        <translation>tulemusfail</translation>
    </message>
</context>
<context>
    <name>PermanentOwnerTexts</name>
    <message>
        <source>the window of qtx-basic</source>
        <translation>qtx-basicu aken</translation>
    </message>
    <message>
        <source>the station</source>
        <translation>lugemisjaam</translation>
    </message>
    <message>
        <source>qtx-basic-cli permanent</source>
        <translation>qtx-basic-cli permanent</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>mõni teine programm</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>kasutaja %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>protsess %1</translation>
    </message>
    <message>
        <source>%1 reads cards permanently</source>
        <translation>%1 loeb kiipe pidevalt</translation>
    </message>
    <message>
        <source>%1 reads cards into %2</source>
        <translation>%1 loeb kiipe faili %2</translation>
    </message>
    <message>
        <source>Permanent reader: %1.</source>
        <translation>Püsilugemine: %1.</translation>
    </message>
    <message>
        <source>A permanent reader already runs: %1. A second one does not start, so that no card is read twice.</source>
        <translation>Püsilugemine juba käib: %1. Teist ei käivitata, et ühtegi kiipi ei loetaks kaks korda.</translation>
    </message>
    <message>
        <source>%1 kept the reader busy; the click was not carried out</source>
        <translation>%1 hoidis lugejat hõivatuna; klõpsu ei täidetud</translation>
    </message>
    <message>
        <source>No permanent reader starts: who reads cards permanently on this machine cannot be established, because %1.</source>
        <translation>Püsilugemist ei käivitata: ei saa kindlaks teha, kes selles arvutis kiipe püsivalt loeb, sest %1.</translation>
    </message>
</context>
<context>
    <name>PermanentReaderPort</name>
    <message>
        <source>Start</source>
        <translation>Käivita</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Peata</translation>
    </message>
    <message>
        <source>Lines wait: another program holds the result file. Close it there.</source>
        <translation>Read ootavad: tulemusfaili hoiab teine programm. Sulgege see seal.</translation>
    </message>
    <message>
        <source>Lines wait: the result file cannot be opened. Check that its folder is there and that you may write in it.</source>
        <translation>Read ootavad: tulemusfaili ei saa avada. Kontrollige, et selle kaust on olemas ja et teil on õigus sinna kirjutada.</translation>
    </message>
    <message>
        <source>Lines wait: the result file could not be written; the disk may be full.</source>
        <translation>Read ootavad: tulemusfaili ei õnnestunud kirjutada; ketas võib olla täis.</translation>
    </message>
    <message>
        <source>The reader did not signal card %1; its lines are kept. Present it again.</source>
        <translation>Lugeja ei andnud kiibile %1 signaali; selle read on hoitud. Asetage see uuesti lugejale.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines wait for the result file.</source>
        <translation>Kiip %1 asetati uuesti: selle read ootavad tulemusfaili.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the recovery file %2.</source>
        <translation>Kiip %1 asetati uuesti: selle read on päästefailis %2.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the result file.</source>
        <translation>Kiip %1 asetati uuesti: selle read on tulemusfailis.</translation>
    </message>
    <message>
        <source>The lines that waited are in the result file now.</source>
        <translation>Oodanud read on nüüd tulemusfailis.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Kasutus: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valikud]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valikud:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumendid:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Näitab käsurea valikute abi.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Näitab abi koos Qt omade valikutega.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Näitab versiooni teavet.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Tundmatu valik „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Tundmatud valikud: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valiku „%1“ järel puudub väärtus.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Ootamatu väärtus valiku „%1“ järel.</translation>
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
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>ReaderTexts</name>
    <message>
        <source>Reader ready</source>
        <translation>Lugeja on valmis</translation>
    </message>
    <message>
        <source>No reader found</source>
        <translation>Lugejat ei leitud</translation>
    </message>
    <message>
        <source>Reader found but cannot be opened</source>
        <translation>Lugeja leitud, kuid seda ei saa avada</translation>
    </message>
    <message>
        <source>The reader is plugged in, but this user may not open it. Check that the access rule 70-qtx-reader.rules is installed, then log out and in again, or plug the reader in again. The user guide&apos;s section &quot;Access to the reader (Linux)&quot; tells more.</source>
        <translation>Lugeja on ühendatud, kuid sellel kasutajal pole lubatud seda avada. Kontrollige, et juurdepääsureegel 70-qtx-reader.rules oleks paigaldatud, seejärel logige välja ja uuesti sisse või ühendage lugeja uuesti. Rohkem räägib kasutusjuhendi jaotis „Access to the reader (Linux)“.</translation>
    </message>
    <message>
        <source>The reader is plugged in, but it could not be opened: another program, such as a tool that talks to the reader, has opened it for itself alone, or the reader was unplugged just then. Close that program; if that does not help, plug the reader in again.</source>
        <translation>Lugeja on ühendatud, kuid seda ei õnnestunud avada: mõni teine programm, näiteks lugejaga suhtlev tööriist, on selle avanud ainult enda jaoks, või lugeja eemaldati just sel hetkel. Sulgege see programm; kui see ei aita, ühendage lugeja uuesti.</translation>
    </message>
</context>
<context>
    <name>ResultPath</name>
    <message>
        <source>%1 is a folder; the result file has to be a file. Add the file&apos;s name.</source>
        <translation>%1 on kaust; tulemusfail peab olema fail. Lisage faili nimi.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket) and keeps no lines. Choose a file.</source>
        <translation>%1 ei ole tavaline fail (seadmefail, toru või sokkel) ega hoia ridu. Valige fail.</translation>
    </message>
    <message>
        <source>%1 lies in %2, where the system shows its devices and its own state; it keeps no files. Choose a file on a disk.</source>
        <translation>%1 asub kaustas %2, kus süsteem näitab oma seadmefaile ja olekut; seal ei hoita faile. Valige fail kettal.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Exit codes:
</source>
        <translation>Väljumiskoodid:
</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader</source>
        <translation>kasutusviga: lugejale ei saadetud midagi</translation>
    </message>
    <message>
        <source>no reader, or a reader that cannot be opened</source>
        <translation>lugejat pole või seda ei saa avada</translation>
    </message>
    <message>
        <source>the reader stayed busy with another program</source>
        <translation>lugeja jäi teise programmiga hõivatuks</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Näitab seda abi.</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Käsud:
</translation>
    </message>
    <message>
        <source>Run %1 --help for the commands.</source>
        <translation>Käsud näitab %1 --help.</translation>
    </message>
    <message>
        <source>done: the reader signalled</source>
        <translation>tehtud: lugeja andis signaali</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost</source>
        <translation>tegemata: pole kiipi, kiip liikus, lahter ei läbinud kontrolli, ühendus lugejaga katkes</translation>
    </message>
    <message>
        <source>The QTX desk reader from the command line.</source>
        <translation>QTX-i lauakiibilugeja käsurealt.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Käivitatav käsk.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Käsku pole antud.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Tundmatu käsk „%1“.</translation>
    </message>
    <message>
        <source>Formats the card on the reader as a blank card numbered NUMBER.</source>
        <translation>Vormindab lugejal oleva kiibi tühjaks kiibiks numbriga NUMBER.</translation>
    </message>
    <message>
        <source>The card number, 0 to %1.</source>
        <translation>Kiibi number, 0 kuni %1.</translation>
    </message>
    <message>
        <source>format takes one card number, a whole number from 0 to %1.</source>
        <translation>format ootab üht kiibi numbrit, täisarvu 0 kuni %1.</translation>
    </message>
    <message>
        <source>The card number %1 is out of range: a card holds 0 to %2.</source>
        <translation>Kiibi number %1 on vahemikust väljas: kiibil on number 0 kuni %2.</translation>
    </message>
    <message>
        <source>The card was not formatted: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Kiipi ei vormindatud: lugejal pole kiipi või seda liigutati. Asetage see lamedalt lugejale ja käivitage käsk uuesti.</translation>
    </message>
    <message>
        <source>A folder lies at the result file&apos;s place %1; the lines wait. Move it away.</source>
        <translation>Tulemusfaili kohal %1 on kaust; read ootavad. Viige see eemale.</translation>
    </message>
    <message>
        <source>Something other than a file (a device, a pipe or a socket) lies at the result file&apos;s place %1; the lines wait. Put the file back.</source>
        <translation>Tulemusfaili kohal %1 on midagi muud kui fail (seadmefail, toru või sokkel); read ootavad. Pange fail tagasi.</translation>
    </message>
    <message>
        <source>The result file %1 lies on a file system that is mounted read-only; the lines wait. Mount it for writing.</source>
        <translation>Tulemusfail %1 asub failisüsteemis, mis on ühendatud ainult lugemiseks; read ootavad. Ühendage see kirjutamiseks.</translation>
    </message>
    <message>
        <source>The result file %1 is held by another program (an office suite or another program that writes to it); its lines wait. Close it there.</source>
        <translation>Tulemusfaili %1 hoiab teine programm (kontoritarkvara või mõni muu programm, mis sinna kirjutab); selle read ootavad. Sulgege see seal.</translation>
    </message>
    <message>
        <source>The folder %1 of the result file is missing; the lines wait. Create it.</source>
        <translation>Tulemusfaili kaust %1 puudub; read ootavad. Looge see.</translation>
    </message>
    <message>
        <source>The result file %1 has gone since the lines before went into it; the lines wait for it to come back. Put it back.</source>
        <translation>Tulemusfail %1 on kadunud pärast seda, kui eelmised read sinna läksid; read ootavad selle tagasitulekut. Pange see tagasi.</translation>
    </message>
    <message>
        <source>No permission to write the result file %1; the lines wait. Let this user write it.</source>
        <translation>Tulemusfaili %1 kirjutamiseks pole õigust; read ootavad. Lubage sellel kasutajal seda kirjutada.</translation>
    </message>
    <message>
        <source>The result file %1 cannot be opened; another program may hold it. The lines wait.</source>
        <translation>Tulemusfaili %1 ei saa avada; ehk hoiab seda mõni teine programm. Read ootavad.</translation>
    </message>
    <message>
        <source>The result file %1 could not be written; the disk may be full. The lines wait. Make room on the disk.</source>
        <translation>Tulemusfaili %1 ei õnnestunud kirjutada; ketas võib olla täis. Read ootavad. Vabastage kettal ruumi.</translation>
    </message>
    <message>
        <source>The computer could not be kept awake and may go to sleep while the permanent reader runs; turn automatic sleep off in its power settings.</source>
        <translation>Arvutit ei õnnestunud ärkvel hoida ja see võib püsilugemise ajal unerežiimi minna; lülitage automaatne unerežiim toitesätetes välja.</translation>
    </message>
    <message>
        <source>Reads every card presented from now on once and appends its lines to FILE, until ended by a signal or Ctrl+C.</source>
        <translation>Loeb nüüdsest iga lugejale asetatud kiibi üks kord ja lisab selle read faili FILE, kuni signaal või Ctrl+C selle lõpetab.</translation>
    </message>
    <message>
        <source>event-centre (one line a card, the default) or si-reader (one line a punch).</source>
        <translation>event-centre (üks rida kiibi kohta, vaikimisi) või si-reader (üks rida märke kohta).</translation>
    </message>
    <message>
        <source>--format is event-centre or si-reader.</source>
        <translation>--format ootab event-centre või si-reader.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1; it is in %2. Add it to the result file by hand.</source>
        <translation>1 rida ei õnnestunud kirjutada faili %1; see on failis %2. Lisage see tulemusfaili käsitsi.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1; they are in %2. Add them to the result file by hand.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n rida ei õnnestunud kirjutada faili %1; see on failis %2. Lisage see tulemusfaili käsitsi.</numerusform>
            <numerusform>%n rida ei õnnestunud kirjutada faili %1; need on failis %2. Lisage need tulemusfaili käsitsi.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line could not be written to %1, nor to a recovery file; it stays in the journal, and the next start writes it.</source>
        <translation>1 rida ei õnnestunud kirjutada faili %1 ega päästefaili; see jääb päevikusse ja järgmine käivitus kirjutab selle.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1, nor to a recovery file; they stay in the journal, and the next start writes them.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n rida ei õnnestunud kirjutada faili %1 ega päästefaili; see jääb päevikusse ja järgmine käivitus kirjutab selle.</numerusform>
            <numerusform>%n rida ei õnnestunud kirjutada faili %1 ega päästefaili; need jäävad päevikusse ja järgmine käivitus kirjutab need.</numerusform>
        </translation>
    </message>
    <message>
        <source>a setup card</source>
        <translation>seadistuskiip</translation>
    </message>
    <message>
        <source>a command card (switch on)</source>
        <translation>käsukiip (sisselülitus)</translation>
    </message>
    <message>
        <source>a command card (switch off)</source>
        <translation>käsukiip (väljalülitus)</translation>
    </message>
    <message>
        <source>a command card (battery check)</source>
        <translation>käsukiip (patarei kontroll)</translation>
    </message>
    <message>
        <source>a punch card</source>
        <translation>võistluskiip</translation>
    </message>
    <message>
        <source>Reads the card on the reader: a line Card TAB number, then one line a punch, label TAB time.</source>
        <translation>Loeb lugejal oleva kiibi: rida Card TAB number, siis üks rida märke kohta, nimetus TAB aeg.</translation>
    </message>
    <message>
        <source>Prints one JSON object: {&quot;card&quot;: number, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</source>
        <translation>Väljastab ühe JSON-objekti: {&quot;card&quot;: number, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</translation>
    </message>
    <message>
        <source>read takes no arguments besides --json.</source>
        <translation>read ei võta peale --json argumente.</translation>
    </message>
    <message>
        <source>Card %1 is %2, not a punch card: it holds no punches. The reader did not signal.</source>
        <translation>Kiip %1 on %2, mitte võistluskiip: sellel pole märkeid. Lugeja ei andnud signaali.</translation>
    </message>
    <message>
        <source>The card could not be read: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Kiipi ei õnnestunud lugeda: lugejal pole kiipi või seda liigutati. Asetage see lamedalt lugejale ja käivitage käsk uuesti.</translation>
    </message>
    <message>
        <source>not done: no card, card moved, reader lost, or a setup or command card, which holds no punches</source>
        <translation>tegemata: pole kiipi, kiip liikus, ühendus lugejaga katkes või seadistus- või käsukiip, millel pole märkeid</translation>
    </message>
    <message>
        <source>The reader is busy with another program. Run the command again once that program is done.</source>
        <translation>Lugeja on hõivatud teise programmiga. Käivitage käsk uuesti, kui see programm on lõpetanud.</translation>
    </message>
    <message>
        <source>. Plug the reader in and run the command again.</source>
        <translation>. Ühendage lugeja ja käivitage käsk uuesti.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a setup card, then counts down to the unit time; the reader signals at 0.</source>
        <translation>Teeb lugejal olevast kiibist seadistuskiibi ja loeb siis seadme ajani tagasi; lugeja annab signaali nullis.</translation>
    </message>
    <message>
        <source>control NUMBER (0 to %1), clear, start or finish.</source>
        <translation>control NUMBER (0 kuni %1), clear, start või finish.</translation>
    </message>
    <message>
        <source>setup takes control NUMBER, clear, start or finish.</source>
        <translation>setup ootab control NUMBER, clear, start või finish.</translation>
    </message>
    <message>
        <source>The control number is a whole number from 0 to %1.</source>
        <translation>KP number on täisarv 0 kuni %1.</translation>
    </message>
    <message>
        <source>The setup card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Seadistuskiipi ei kirjutatud: lugejal pole kiipi või seda liigutati. Asetage see lamedalt lugejale ja käivitage käsk uuesti.</translation>
    </message>
    <message>
        <source>The countdown was ended before 0; the reader did not signal. Run the command again to set the unit up.</source>
        <translation>Loendus lõpetati enne nulli; lugeja ei andnud signaali. Käivitage käsk uuesti, et seade seadistada.</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost, or the countdown ended before 0</source>
        <translation>tegemata: pole kiipi, kiip liikus, lahter ei läbinud kontrolli, ühendus lugejaga katkes või loendus lõppes enne nulli</translation>
    </message>
    <message>
        <source>. Plug the reader in; the permanent reader goes on looking for it.</source>
        <translation>. Ühendage lugeja; püsilugemine otsib seda edasi.</translation>
    </message>
    <message>
        <source> The permanent reader goes on trying.</source>
        <translation> Püsilugemine proovib edasi.</translation>
    </message>
    <message>
        <source>Reader ready again; the permanent reader reads on.</source>
        <translation>Lugeja on jälle valmis; püsilugemine loeb edasi.</translation>
    </message>
    <message>
        <source>The reader is free again after %1 s; the permanent reader reads on.</source>
        <translation>Lugeja on %1 s pärast jälle vaba; püsilugemine loeb edasi.</translation>
    </message>
    <message>
        <source>The reader is held by another program%1; the permanent reader keeps trying until it is free.</source>
        <translation>Lugejat hoiab teine programm%1; püsilugemine proovib, kuni lugeja vabaneb.</translation>
    </message>
    <message>
        <source>The reader has been held by another program%1 for %2 s; the permanent reader keeps trying.</source>
        <translation>Lugejat on hoidnud teine programm%1 juba %2 s; püsilugemine proovib edasi.</translation>
    </message>
    <message>
        <source>process %1</source>
        <comment>the program that holds the reader</comment>
        <translation>protsess %1</translation>
    </message>
    <message>
        <source>Tells whether the reader is ready.</source>
        <translation>Ütleb, kas lugeja on valmis.</translation>
    </message>
    <message>
        <source>status takes no arguments.</source>
        <translation>status ei võta argumente.</translation>
    </message>
    <message>
        <source>the reader is ready</source>
        <translation>lugeja on valmis</translation>
    </message>
    <message>
        <source>Makes the card on the reader a command card: units switch on or off, or check their battery.</source>
        <translation>Teeb lugejal olevast kiibist käsukiibi: seadmed lülituvad sisse või välja või kontrollivad oma patareid.</translation>
    </message>
    <message>
        <source>on, off or battery.</source>
        <translation>on, off või battery.</translation>
    </message>
    <message>
        <source>command takes on, off or battery.</source>
        <translation>command ootab on, off või battery.</translation>
    </message>
    <message>
        <source>The command card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Käsukiipi ei kirjutatud: lugejal pole kiipi või seda liigutati. Asetage see lamedalt lugejale ja käivitage käsk uuesti.</translation>
    </message>
    <message>
        <source>No permanent reader starts: this user has no home folder and XDG_DATA_HOME is not set, so the journal of signalled cards would have no place where the next start finds it.</source>
        <translation>Püsilugemist ei käivitata: sellel kasutajal pole kodukausta ja XDG_DATA_HOME pole määratud, nii et signaalitud kiipide päevikul poleks kohta, kust järgmine käivitus selle leiab.</translation>
    </message>
    <message>
        <source>done: the reader signalled (permanent: every card&apos;s lines are in the result file)</source>
        <translation>tehtud: lugeja andis signaali (permanent: iga kiibi read on tulemusfailis)</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost
     (read: a setup or command card; permanent: some lines are in a recovery file)</source>
        <translation>tegemata: pole kiipi, kiip liikus, lahter ei läbinud kontrolli, ühendus lugejaga katkes
     (read: seadistus- või käsukiip; permanent: osa ridu on päästefailis)</translation>
    </message>
    <message>
        <source>some lines are in no file yet: they wait in the journal for the next start</source>
        <translation>osa ridu pole veel üheski failis: need ootavad päevikus järgmist käivitust</translation>
    </message>
    <message>
        <source>some cards were not signalled and their lines are in no file: present them again</source>
        <translation>osa kiipe ei saanud signaali ja nende read pole üheski failis: asetage need uuesti lugejale</translation>
    </message>
    <message>
        <source>Permanent reading could be taken now; the station reads cards.</source>
        <translation>Püsilugemise sai nüüd üle võtta; lugemisjaam loeb kiipe.</translation>
    </message>
    <message>
        <source>The station tries again every %1 s, and says this again every minute while it lasts.</source>
        <translation>Lugemisjaam proovib uuesti iga %1 s järel ja ütleb seda igal minutil uuesti, kuni see kestab.</translation>
    </message>
    <message>
        <source>its lines wait in the journal for the result file.</source>
        <translation>selle read ootavad päevikus tulemusfaili.</translation>
    </message>
    <message>
        <source>its lines are in the recovery file %1: add them to the result file by hand.</source>
        <translation>selle read on päästefailis %1: lisage need käsitsi tulemusfaili.</translation>
    </message>
    <message>
        <source>its lines are in the result file %1.</source>
        <translation>selle read on tulemusfailis %1.</translation>
    </message>
    <message>
        <source>Card %1 was presented again and signalled, with no second line; %2</source>
        <translation>Kiip %1 asetati uuesti ja lugeja andis signaali, teise reata; %2</translation>
    </message>
    <message>
        <source>Card %1 was presented again but not signalled: present it once more. No second line; %2</source>
        <translation>Kiip %1 asetati uuesti, kuid lugeja ei andnud signaali: asetage see veel kord. Teist rida pole; %2</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the reader went away or did not take the signal. Its lines are kept; present it again as the next card, and it is signalled without a second line.</source>
        <translation>Lugeja ei andnud kiibile %1 signaali: lugeja kadus või ei võtnud signaali vastu. Selle read on alles; asetage see uuesti järgmise kiibina, siis saab see signaali teise reata.</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file</source>
        <translation>iga kiibi read on tulemusfailis</translation>
    </message>
    <message>
        <source>some lines are in a recovery file, named on standard error</source>
        <translation>osa ridu on päästefailis, mille veaväljund nimetab</translation>
    </message>
    <message>
        <source>another permanent reader runs on this computer, or who reads permanently cannot be established</source>
        <translation>selles arvutis käib juba teine püsilugemine või pole võimalik kindlaks teha, kes püsilugemist teeb</translation>
    </message>
    <message>
        <source>Card %1 was never signalled; its lines are kept. Presented again as the next card to a permanent reader, it is signalled without a second line.</source>
        <translation>Kiip %1 ei saanud kunagi signaali; selle read on alles. Kui see asetatakse püsilugemisele uuesti järgmise kiibina, saab see signaali teise reata.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were never signalled: %1. Their lines are kept; presented again as the next card to a permanent reader, each is signalled without a second line.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n kiip ei saanud kunagi signaali: %1. Selle read on alles; kui see asetatakse püsilugemisele uuesti järgmise kiibina, saab see signaali teise reata.</numerusform>
            <numerusform>%n kiipi ei saanud kunagi signaali: %1. Nende read on alles; kui mõni neist asetatakse püsilugemisele uuesti järgmise kiibina, saab see signaali teise reata.</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 was not signalled and its lines are in no file: present it again to a permanent reader.</source>
        <translation>Kiip %1 ei saanud signaali ja selle read pole üheski failis: asetage see uuesti püsilugemisele.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were not signalled and their lines are in no file: %1. Present them again to a permanent reader.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n kiip ei saanud signaali ja selle read pole üheski failis: %1. Asetage see uuesti püsilugemisele.</numerusform>
            <numerusform>%n kiipi ei saanud signaali ja nende read pole üheski failis: %1. Asetage need uuesti püsilugemisele.</numerusform>
        </translation>
    </message>
    <message>
        <source>done, but standard output could not be written
     (read: the card was read and signalled, its text not printed)</source>
        <translation>tehtud, kuid standardväljundisse ei õnnestunud kirjutada
     (read: kiip loeti ja lugeja andis signaali, selle teksti ei väljastatud)</translation>
    </message>
    <message>
        <source>1 message could not be written to standard error, which was not read; it was left out.</source>
        <translation>1 teadet ei õnnestunud kirjutada standardveaväljundisse, mida keegi ei lugenud; see jäeti välja.</translation>
    </message>
    <message numerus="yes">
        <source>%n messages could not be written to standard error, which was not read; they were left out.</source>
        <comment>messages left out</comment>
        <translation>
            <numerusform>%n teadet ei õnnestunud kirjutada standardveaväljundisse, mida keegi ei lugenud; see jäeti välja.</numerusform>
            <numerusform>%n teadet ei õnnestunud kirjutada standardveaväljundisse, mida keegi ei lugenud; need jäeti välja.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row could not be printed on standard output, which was not read; it was left out. Its card was read as ever.</source>
        <translation>1 rida ei õnnestunud väljastada standardväljundisse, mida keegi ei lugenud; see jäeti välja. Selle kiip loeti nagu alati.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows could not be printed on standard output, which was not read; they were left out. Their cards were read as ever.</source>
        <comment>rows left out</comment>
        <translation>
            <numerusform>%n rida ei õnnestunud väljastada standardväljundisse, mida keegi ei lugenud; see jäeti välja. Selle kiip loeti nagu alati.</numerusform>
            <numerusform>%n rida ei õnnestunud väljastada standardväljundisse, mida keegi ei lugenud; need jäeti välja. Nende kiibid loeti nagu alati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Standard output cannot be written (%1); the rows are not printed from now on. The cards are read as ever.</source>
        <translation>Standardväljundisse ei saa kirjutada (%1); ridu ei väljastata nüüdsest peale. Kiipe loetakse nagu alati.</translation>
    </message>
    <message>
        <source>the program was made to end before it was read</source>
        <translation>programm lõpetati enne, kui seda loeti</translation>
    </message>
    <message>
        <source>Standard output could not be written (%1); what the command printed is lost.</source>
        <translation>Standardväljundisse ei õnnestunud kirjutada (%1); see, mida käsk väljastas, on kadunud.</translation>
    </message>
    <message>
        <source>the card was read and the reader signalled, but its text could not be printed</source>
        <translation>kiip loeti ja lugeja andis signaali, kuid selle teksti ei õnnestunud väljastada</translation>
    </message>
    <message>
        <source>Card %1 was read and the reader signalled, but its text could not be printed: standard output could not be written (%2). Read the card again.</source>
        <translation>Kiip %1 loeti ja lugeja andis signaali, kuid selle teksti ei õnnestunud väljastada: standardväljundisse ei õnnestunud kirjutada (%2). Lugege kiip uuesti.</translation>
    </message>
    <message>
        <source>done, but standard output could not be written</source>
        <translation>tehtud, kuid standardväljundisse ei õnnestunud kirjutada</translation>
    </message>
    <message>
        <source>the reader is ready, but standard output could not be written</source>
        <translation>lugeja on valmis, kuid standardväljundisse ei õnnestunud kirjutada</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file, but standard output could not be written</source>
        <translation>iga kiibi read on tulemusfailis, kuid standardväljundisse ei õnnestunud kirjutada</translation>
    </message>
    <message>
        <source>database init CONNINFO: makes the table qtx_readout that the stations write into, for the event&apos;s administrator; what is there already stays.</source>
        <translation>database init CONNINFO: loob tabeli qtx_readout, kuhu jaamad kirjutavad, võistluse administraatorile; mis juba olemas on, jääb alles.</translation>
    </message>
    <message>
        <source>What to do: init.</source>
        <translation>Mida teha: init.</translation>
    </message>
    <message>
        <source>The database: a libpq connection string or URI, without a password.</source>
        <translation>Andmebaas: libpq ühendusstring või URI, ilma paroolita.</translation>
    </message>
    <message>
        <source>the table is there, of this version</source>
        <translation>tabel on olemas, selles versioonis</translation>
    </message>
    <message>
        <source>the database could not be reached or refused the table</source>
        <translation>andmebaasiga ei saadud ühendust või see lükkas tabeli tagasi</translation>
    </message>
    <message>
        <source>usage error, a connection string that cannot be read or holds a password, or a table of another schema version</source>
        <translation>kasutusviga, ühendusstring, mida ei saa lugeda või milles on parool, või teise skeemiversiooni tabel</translation>
    </message>
    <message>
        <source>database takes init and a connection string.</source>
        <translation>database võtab init ja ühendusstringi.</translation>
    </message>
    <message>
        <source>The table could not be made: %1</source>
        <translation>Tabelit ei õnnestunud luua: %1</translation>
    </message>
    <message>
        <source>The table qtx_readout is ready (schema version %1).</source>
        <translation>Tabel qtx_readout on valmis (skeemiversioon %1).</translation>
    </message>
    <message>
        <source>1 row waits for the database since %1: %2. It stays in the journal and goes as soon as the database takes it.</source>
        <translation>1 rida ootab andmebaasi alates %1: %2. See jääb päevikusse ja läheb kohe, kui andmebaas selle vastu võtab.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait for the database since %1: %2. They stay in the journal and go as soon as the database takes them.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n rida ootab andmebaasi alates %1: %2. See jääb päevikusse ja läheb kohe, kui andmebaas selle vastu võtab.</numerusform>
            <numerusform>%n rida ootavad andmebaasi alates %1: %2. Need jäävad päevikusse ja lähevad kohe, kui andmebaas need vastu võtab.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every row that waited is in the database now.</source>
        <translation>Iga oodanud rida on nüüd andmebaasis.</translation>
    </message>
    <message>
        <source>The database holds record %1 of this station (card %2 here) with other content already: the row stays in the journal and is not sent again in this run. Was the data folder restored from a backup?</source>
        <translation>Andmebaasis on selle jaama kirje %1 (siin kiip %2) juba teise sisuga: rida jääb päevikusse ega saadeta seda sel käivitusel uuesti. Kas andmekaust taastati varukoopiast?</translation>
    </message>
    <message>
        <source>The result file; none with --database alone.</source>
        <translation>Tulemusfail; ainult --database korral mitte ühtegi.</translation>
    </message>
    <message>
        <source>Also writes every card, exactly once, into the table qtx_readout of this PostgreSQL database: a libpq connection string or URI, without a password (that goes in ~/.pgpass, PGPASSFILE or a pg_service file).</source>
        <translation>Kirjutab lisaks iga kiibi täpselt üks kord selle PostgreSQL-i andmebaasi tabelisse qtx_readout: libpq ühendusstring või URI, ilma paroolita (see käib faili ~/.pgpass, PGPASSFILE poolt nimetatud faili või pg_service faili).</translation>
    </message>
    <message>
        <source>The station&apos;s name in the database&apos;s rows, unique among the event&apos;s stations (default: the computer&apos;s name).</source>
        <translation>Jaama nimi andmebaasi ridades, võistluse jaamade seas ainulaadne (vaikimisi: arvuti nimi).</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader; also a connection string that cannot be read or holds a password, and a table of another schema version</source>
        <translation>kasutusviga: lugejale ei saadetud midagi; ka ühendusstring, mida ei saa lugeda või milles on parool, ja teise skeemiversiooni tabel</translation>
    </message>
    <message>
        <source>some lines are in no file yet, or some rows not in the database yet: they wait in the journal for the next start</source>
        <translation>osa ridu pole veel üheski failis või andmebaasis: need ootavad päevikus järgmist käivitust</translation>
    </message>
    <message>
        <source>permanent takes one result file, a database (--database CONNINFO), or both.</source>
        <translation>permanent võtab ühe tulemusfaili, andmebaasi (--database CONNINFO) või mõlemad.</translation>
    </message>
    <message>
        <source>--station needs a name.</source>
        <translation>--station vajab nime.</translation>
    </message>
    <message>
        <source>--station names the station in a database: give --database as well.</source>
        <translation>--station annab jaamale nime andmebaasis: andke ka --database.</translation>
    </message>
    <message>
        <source>The station&apos;s record numbers cannot be kept: %1. No card is read.</source>
        <translation>Jaama kirjenumbreid ei saa pidada: %1. Ühtegi kiipi ei loeta.</translation>
    </message>
    <message>
        <source>The database&apos;s table is of another version: %1. The rows stay in the journal.</source>
        <translation>Andmebaasi tabel on teise versiooniga: %1. Read jäävad päevikusse.</translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database; the next start of permanent --database sends it.</source>
        <translation>1 rida ootab päevikus andmebaasi; permanent --database järgmine käivitus saadab selle.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database; the next start of permanent --database sends them.</source>
        <comment>rows left when permanent ends</comment>
        <translation>
            <numerusform>%n rida ootab päevikus andmebaasi; permanent --database järgmine käivitus saadab selle.</numerusform>
            <numerusform>%n rida ootavad päevikus andmebaasi; permanent --database järgmine käivitus saadab need.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database, read at %1; permanent --database sends it and says why it waits.</source>
        <translation>1 rida ootab päevikus andmebaasi, loetud %1; permanent --database saadab selle ja ütleb, miks see ootab.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database, the oldest read at %1; permanent --database sends them and says why they wait.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n rida ootab päevikus andmebaasi, loetud %1; permanent --database saadab selle ja ütleb, miks see ootab.</numerusform>
            <numerusform>%n rida ootavad päevikus andmebaasi, vanim loetud %1; permanent --database saadab need ja ütleb, miks need ootavad.</numerusform>
        </translation>
    </message>
    <message>
        <source>The station last said why they wait: %1</source>
        <translation>Lugemisjaama viimati öeldud ootamise põhjus: %1</translation>
    </message>
</context>
<context>
    <name>qtx::ReaderStatusLine</name>
    <message>
        <source>Reader status</source>
        <translation>Lugeja olek</translation>
    </message>
    <message>
        <source>Reader lock unusable</source>
        <translation>Lugeja lukk pole kasutatav</translation>
    </message>
</context>
<context>
    <name>qtx::TForm1</name>
    <message>
        <source>Punches</source>
        <translation>Märked</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Peida</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
</context>
</TS>
