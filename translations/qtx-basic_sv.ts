<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
  The operator's texts of qtx-basic in Swedish (sv).
  Written by hand, without a native speaker. If this is your language, please
  review it: the words should be those the timing software of your clubs uses
  (card, control, punch, readout, start, finish). docs/translating.md says how.
-->
<TS version="2.1" language="sv">
<context>
    <name>JournalTexts</name>
    <message>
        <source>The journal can be written again.</source>
        <translation>Journalen kan skrivas igen.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: neither the journal (%2) nor the result file takes its lines. Present it again once one of them can.</source>
        <translation>Bricka %1 signalerades inte: varken journalen (%2) eller resultatfilen tar emot dess rader. Visa upp den igen så snart någon av dem kan.</translation>
    </message>
    <message>
        <source>The lines are in the result file, but the journal could not be emptied (%1); it is tried again. A later start writes none of them twice.</source>
        <translation>Raderna finns i resultatfilen, men journalen kunde inte tömmas (%1); det försöks igen. En senare start skriver ingen av dem två gånger.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was kept as it is.</source>
        <translation>En journal från en tidigare körning var skadad; dess läsbara rader återställdes och den behölls som den var.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was moved to %1.</source>
        <translation>En journal från en tidigare körning var skadad; dess läsbara rader återställdes och den flyttades till %1.</translation>
    </message>
    <message>
        <source>%1 is named as a journal but is not a file that can be read (a folder, a link or a pipe); it was left alone.</source>
        <translation>%1 har namnet på en journal men är ingen fil som kan läsas (en mapp, en länk eller ett rör); den lämnades orörd.</translation>
    </message>
    <message>
        <source>The journal cannot be written (%1): each card&apos;s lines go straight into the result file before the reader signals. Should the program end between that write and the signal, nothing tells a later start of it: that card, presented again, gets a second line.</source>
        <translation>Journalen kan inte skrivas (%1): varje brickas rader går direkt till resultatfilen innan läsaren signalerar. Avslutas programmet mellan den skrivningen och signalen får en senare start inte veta det: den brickan får en andra rad när den visas upp igen.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the journal failed (%2) and could not take back what went in, so a later start may write the card from there; its lines do not go into the result file as well. Present it again.</source>
        <translation>Bricka %1 signalerades inte: journalen misslyckades (%2) och kunde inte ta tillbaka det som gick in, så en senare start kan skriva brickan därifrån; dess rader går därför inte också till resultatfilen. Visa upp den igen.</translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1; add it to the result file by hand.</source>
        <translation>1 rad från en tidigare körning återställd till %1; lägg till den i resultatfilen för hand.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1; add them to the result file by hand.</source>
        <translation>
            <numerusform>%n rad från en tidigare körning återställd till %1; lägg till den i resultatfilen för hand.</numerusform>
            <numerusform>%n rader från en tidigare körning återställda till %1; lägg till dem i resultatfilen för hand.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1.</source>
        <translation>1 rad från en tidigare körning återställd till %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1.</source>
        <translation>
            <numerusform>%n rad från en tidigare körning återställd till %1.</numerusform>
            <numerusform>%n rader från en tidigare körning återställda till %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run was in its file already.</source>
        <translation>1 rad från en tidigare körning fanns redan i sin fil.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run were in their file already.</source>
        <translation>
            <numerusform>%n rad från en tidigare körning fanns redan i sin fil.</numerusform>
            <numerusform>%n rader från en tidigare körning fanns redan i sin fil.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run could not be written anywhere; it stays in the journal for the next start.</source>
        <translation>1 rad från en tidigare körning kunde inte skrivas någonstans; den stannar i journalen till nästa start.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run could not be written anywhere; they stay in the journal for the next start.</source>
        <translation>
            <numerusform>%n rad från en tidigare körning kunde inte skrivas någonstans; den stannar i journalen till nästa start.</numerusform>
            <numerusform>%n rader från en tidigare körning kunde inte skrivas någonstans; de stannar i journalen till nästa start.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an ended run waits in its journal for %1; the next permanent reader writes it there.</source>
        <translation>1 rad från en avslutad körning väntar i dess journal på %1; nästa löpande avläsning skriver den dit.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an ended run wait in its journal for %1; the next permanent reader writes them there.</source>
        <translation>
            <numerusform>%n rad från en avslutad körning väntar i dess journal på %1; nästa löpande avläsning skriver den dit.</numerusform>
            <numerusform>%n rader från en avslutad körning väntar i dess journal på %1; nästa löpande avläsning skriver dem dit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines of an earlier run were recovered into %1; add them to the result file by hand, unless that is done already.</source>
        <translation>Rader från en tidigare körning återställdes till %1; lägg till dem i resultatfilen för hand, om det inte redan är gjort.</translation>
    </message>
    <message>
        <source>The journal %1 can only be read (its folder is read-only): its lines wait in it until it can be written.</source>
        <translation>Journalen %1 kan bara läsas (dess mapp är skrivskyddad): dess rader väntar i den tills den kan skrivas.</translation>
    </message>
</context>
<context>
    <name>MainWindowLayout</name>
    <message>
        <source>Format Card</source>
        <translation>Formatera bricka</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Öka</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>Läs bricka</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Läs</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Skriv</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Control number</source>
        <translation>Kontrollnummer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Töm</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>BatChk</source>
        <translation>Batteri</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Result file</source>
        <translation>Resultatfil</translation>
    </message>
    <message>
        <source>Choose result file</source>
        <translation>Välj resultatfil</translation>
    </message>
    <message>
        <source>SI reader format</source>
        <translation>SI-läsarformat</translation>
    </message>
    <message>
        <source>QTX event centre format </source>
        <translation>QTX tävlingscentralformat </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
</context>
<context>
    <name>PendingLinesQuestion</name>
    <message>
        <source>No result file is chosen yet.</source>
        <translation>Ingen resultatfil är vald än.</translation>
    </message>
    <message>
        <source>Result file: %1</source>
        <translation>Resultatfil: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the permanent reader are not yet in the result file.</source>
        <translation>
            <numerusform>%n rad från den löpande avläsningen finns inte i resultatfilen än.</numerusform>
            <numerusform>%n rader från den löpande avläsningen finns inte i resultatfilen än.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write them now, close without them, or keep the program open?</source>
        <translation>Skriva dem nu, stänga utan dem eller låta programmet vara öppet?</translation>
    </message>
    <message>
        <source>Write now</source>
        <translation>Skriv nu</translation>
    </message>
    <message>
        <source>Close without them</source>
        <translation>Stäng utan dem</translation>
    </message>
    <message>
        <source>The lines could not be written to %1. The window stays open so that you can choose another result file.</source>
        <translation>Raderna kunde inte skrivas till %1. Fönstret förblir öppet så att du kan välja en annan resultatfil.</translation>
    </message>
    <message>
        <source>the result file</source>
        <translation>resultatfilen</translation>
    </message>
</context>
<context>
    <name>PermanentOwnerTexts</name>
    <message>
        <source>the window of qtx-basic</source>
        <translation>fönstret i qtx-basic</translation>
    </message>
    <message>
        <source>the station</source>
        <translation>stationen</translation>
    </message>
    <message>
        <source>qtx-basic-cli permanent</source>
        <translation>qtx-basic-cli permanent</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ett annat program</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>användare %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <source>%1 reads cards permanently</source>
        <translation>%1 läser brickor löpande</translation>
    </message>
    <message>
        <source>%1 reads cards into %2</source>
        <translation>%1 läser brickor till %2</translation>
    </message>
    <message>
        <source>Permanent reader: %1.</source>
        <translation>Löpande avläsning: %1.</translation>
    </message>
    <message>
        <source>A permanent reader already runs: %1. A second one does not start, so that no card is read twice.</source>
        <translation>En löpande avläsning körs redan: %1. En andra startar inte, så att ingen bricka läses två gånger.</translation>
    </message>
    <message>
        <source>%1 kept the reader busy; the click was not carried out</source>
        <translation>%1 höll läsaren upptagen; klicket utfördes inte</translation>
    </message>
    <message>
        <source>No permanent reader starts: who reads cards permanently on this machine cannot be established, because %1.</source>
        <translation>Ingen löpande avläsning startar: det går inte att fastställa vem som läser brickor löpande på den här datorn, eftersom %1.</translation>
    </message>
</context>
<context>
    <name>PermanentReaderPort</name>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Lines wait: another program holds the result file. Close it there.</source>
        <translation>Rader väntar: ett annat program håller resultatfilen. Stäng den där.</translation>
    </message>
    <message>
        <source>Lines wait: the result file cannot be opened. Check that its folder is there and that you may write in it.</source>
        <translation>Rader väntar: resultatfilen kan inte öppnas. Kontrollera att dess mapp finns och att du får skriva i den.</translation>
    </message>
    <message>
        <source>Lines wait: the result file could not be written; the disk may be full.</source>
        <translation>Rader väntar: resultatfilen kunde inte skrivas; disken kan vara full.</translation>
    </message>
    <message>
        <source>The reader did not signal card %1; its lines are kept. Present it again.</source>
        <translation>Läsaren signalerade inte bricka %1; dess rader är sparade. Visa upp den igen.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines wait for the result file.</source>
        <translation>Bricka %1 visades upp igen: dess rader väntar på resultatfilen.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the recovery file %2.</source>
        <translation>Bricka %1 visades upp igen: dess rader finns i räddningsfilen %2.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the result file.</source>
        <translation>Bricka %1 visades upp igen: dess rader finns i resultatfilen.</translation>
    </message>
    <message>
        <source>The lines that waited are in the result file now.</source>
        <translation>Raderna som väntade finns nu i resultatfilen.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Användning: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[flaggor]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Flaggor:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argument:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Visar hjälp om kommandoradens flaggor.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Visar hjälp, även Qt:s egna flaggor.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Visar versionen.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Okänd flagga &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Okända flaggor: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Värde saknas efter &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Oväntat värde efter &apos;%1&apos;.</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ReaderTexts</name>
    <message>
        <source>Reader ready</source>
        <translation>Läsaren är redo</translation>
    </message>
    <message>
        <source>No reader found</source>
        <translation>Ingen läsare hittad</translation>
    </message>
    <message>
        <source>Reader found but cannot be opened</source>
        <translation>Läsaren hittad men kan inte öppnas</translation>
    </message>
    <message>
        <source>The reader is plugged in, but it could not be opened: another program, such as a tool that talks to the reader, has opened it for itself alone, or the reader was unplugged just then. Close that program; if that does not help, plug the reader in again.</source>
        <translation>Läsaren är ansluten men kunde inte öppnas: ett annat program, till exempel ett verktyg som talar med läsaren, har öppnat den för sig själv, eller så kopplades läsaren just ur. Stäng det programmet; hjälper inte det, anslut läsaren på nytt.</translation>
    </message>
    <message>
        <source>The reader is plugged in, but this user may not open it. Check that the access rule 70-qtx-reader.rules is installed, then log out and in again, or plug the reader in again. The user guide&apos;s section &quot;Access to the reader (Linux)&quot; tells more.</source>
        <translation>Läsaren är ansluten, men den här användaren får inte öppna den. Kontrollera att åtkomstregeln 70-qtx-reader.rules är installerad, logga sedan ut och in igen, eller anslut läsaren på nytt. Avsnittet &quot;Access to the reader (Linux)&quot; i användarhandboken berättar mer.</translation>
    </message>
</context>
<context>
    <name>ResultPath</name>
    <message>
        <source>%1 is a folder; the result file has to be a file. Add the file&apos;s name.</source>
        <translation>%1 är en mapp; resultatfilen måste vara en fil. Lägg till filens namn.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket) and keeps no lines. Choose a file.</source>
        <translation>%1 är ingen vanlig fil (en enhetsfil, ett rör eller en socket) och behåller inga rader. Välj en fil.</translation>
    </message>
    <message>
        <source>%1 lies in %2, where the system shows its devices and its own state; it keeps no files. Choose a file on a disk.</source>
        <translation>%1 ligger i %2, där systemet visar sina enhetsfiler och sitt eget tillstånd; där sparas inga filer. Välj en fil på en disk.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>
Commands:
</source>
        <translation>
Kommandon:
</translation>
    </message>
    <message>
        <source>Run %1 --help for the commands.</source>
        <translation>Kör %1 --help för att se kommandona.</translation>
    </message>
    <message>
        <source>The QTX desk reader from the command line.</source>
        <translation>QTX-bordsläsaren från kommandoraden.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Kommandot som ska köras.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Inget kommando angivet.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Okänt kommando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Formats the card on the reader as a blank card numbered NUMBER.</source>
        <translation>Formaterar brickan på läsaren som en tom bricka med numret NUMBER.</translation>
    </message>
    <message>
        <source>The card number, 0 to %1.</source>
        <translation>Bricknumret, 0 till %1.</translation>
    </message>
    <message>
        <source>format takes one card number, a whole number from 0 to %1.</source>
        <translation>format tar ett bricknummer, ett heltal från 0 till %1.</translation>
    </message>
    <message>
        <source>The card was not formatted: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Brickan formaterades inte: ingen bricka på läsaren, eller så flyttades den. Lägg den plant på läsaren och kör kommandot igen.</translation>
    </message>
    <message>
        <source>The folder %1 of the result file is missing; the lines wait. Create it.</source>
        <translation>Resultatfilens mapp %1 saknas; raderna väntar. Skapa den.</translation>
    </message>
    <message>
        <source>No permission to write the result file %1; the lines wait. Let this user write it.</source>
        <translation>Ingen behörighet att skriva resultatfilen %1; raderna väntar. Låt den här användaren skriva den.</translation>
    </message>
    <message>
        <source>The result file %1 cannot be opened; another program may hold it. The lines wait.</source>
        <translation>Resultatfilen %1 kan inte öppnas; ett annat program kanske håller den. Raderna väntar.</translation>
    </message>
    <message>
        <source>The result file %1 could not be written; the disk may be full. The lines wait. Make room on the disk.</source>
        <translation>Resultatfilen %1 kunde inte skrivas; disken kan vara full. Raderna väntar. Frigör plats på disken.</translation>
    </message>
    <message>
        <source>The computer could not be kept awake and may go to sleep while the permanent reader runs; turn automatic sleep off in its power settings.</source>
        <translation>Datorn kunde inte hållas vaken och kan gå i viloläge medan den löpande avläsningen pågår; stäng av automatiskt viloläge i dess energiinställningar.</translation>
    </message>
    <message>
        <source>Reads every card presented from now on once and appends its lines to FILE, until ended by a signal or Ctrl+C.</source>
        <translation>Läser från och med nu varje bricka som visas upp en gång och lägger till dess rader i FILE, tills en signal eller Ctrl+C avslutar.</translation>
    </message>
    <message>
        <source>read takes no arguments besides --json.</source>
        <translation>read tar inga argument utöver --json.</translation>
    </message>
    <message>
        <source>The card could not be read: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Brickan kunde inte läsas: ingen bricka på läsaren, eller så flyttades den. Lägg den plant på läsaren och kör kommandot igen.</translation>
    </message>
    <message>
        <source>The reader is busy with another program. Run the command again once that program is done.</source>
        <translation>Läsaren är upptagen av ett annat program. Kör kommandot igen när det programmet är klart.</translation>
    </message>
    <message>
        <source>. Plug the reader in and run the command again.</source>
        <translation>. Anslut läsaren och kör kommandot igen.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a setup card, then counts down to the unit time; the reader signals at 0.</source>
        <translation>Gör brickan på läsaren till en inställningsbricka och räknar sedan ned till enhetens tid; läsaren signalerar vid 0.</translation>
    </message>
    <message>
        <source>control NUMBER (0 to %1), clear, start or finish.</source>
        <translation>control NUMBER (0 till %1), clear, start eller finish.</translation>
    </message>
    <message>
        <source>setup takes control NUMBER, clear, start or finish.</source>
        <translation>setup tar control NUMBER, clear, start eller finish.</translation>
    </message>
    <message>
        <source>The control number is a whole number from 0 to %1.</source>
        <translation>Kontrollnumret är ett heltal från 0 till %1.</translation>
    </message>
    <message>
        <source>The setup card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Inställningsbrickan skrevs inte: ingen bricka på läsaren, eller så flyttades den. Lägg den plant på läsaren och kör kommandot igen.</translation>
    </message>
    <message>
        <source>Tells whether the reader is ready.</source>
        <translation>Talar om ifall läsaren är redo.</translation>
    </message>
    <message>
        <source>status takes no arguments.</source>
        <translation>status tar inga argument.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a command card: units switch on or off, or check their battery.</source>
        <translation>Gör brickan på läsaren till en kommandobricka: enheterna slås på eller av, eller kontrollerar sitt batteri.</translation>
    </message>
    <message>
        <source>on, off or battery.</source>
        <translation>on, off eller battery.</translation>
    </message>
    <message>
        <source>command takes on, off or battery.</source>
        <translation>command tar on, off eller battery.</translation>
    </message>
    <message>
        <source>The command card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Kommandobrickan skrevs inte: ingen bricka på läsaren, eller så flyttades den. Lägg den plant på läsaren och kör kommandot igen.</translation>
    </message>
    <message>
        <source>Exit codes:
</source>
        <translation>Avslutningskoder:
</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader</source>
        <translation>användningsfel: ingenting skickades till läsaren</translation>
    </message>
    <message>
        <source>no reader, or a reader that cannot be opened</source>
        <translation>ingen läsare, eller en läsare som inte kan öppnas</translation>
    </message>
    <message>
        <source>the reader stayed busy with another program</source>
        <translation>läsaren förblev upptagen av ett annat program</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Visar den här hjälpen.</translation>
    </message>
    <message>
        <source>done: the reader signalled</source>
        <translation>klart: läsaren signalerade</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost</source>
        <translation>inte klart: ingen bricka, brickan flyttades, en cell kunde inte verifieras, kontakten med läsaren bröts</translation>
    </message>
    <message>
        <source>The card number %1 is out of range: a card holds 0 to %2.</source>
        <translation>Bricknumret %1 ligger utanför intervallet: en bricka har 0 till %2.</translation>
    </message>
    <message>
        <source>event-centre (one line a card, the default) or si-reader (one line a punch).</source>
        <translation>event-centre (en rad per bricka, standard) eller si-reader (en rad per stämpling).</translation>
    </message>
    <message>
        <source>--format is event-centre or si-reader.</source>
        <translation>--format tar event-centre eller si-reader.</translation>
    </message>
    <message>
        <source>a setup card</source>
        <translation>en inställningsbricka</translation>
    </message>
    <message>
        <source>a command card (switch on)</source>
        <translation>en kommandobricka (slå på)</translation>
    </message>
    <message>
        <source>a command card (switch off)</source>
        <translation>en kommandobricka (slå av)</translation>
    </message>
    <message>
        <source>a command card (battery check)</source>
        <translation>en kommandobricka (batterikontroll)</translation>
    </message>
    <message>
        <source>a punch card</source>
        <translation>en tävlingsbricka</translation>
    </message>
    <message>
        <source>Reads the card on the reader: a line Card TAB number, then one line a punch, label TAB time.</source>
        <translation>Läser brickan på läsaren: en rad Card TAB nummer, sedan en rad per stämpling, etikett TAB tid.</translation>
    </message>
    <message>
        <source>Prints one JSON object: {&quot;card&quot;: number, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</source>
        <translation>Skriver ut ett JSON-objekt: {&quot;card&quot;: nummer, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</translation>
    </message>
    <message>
        <source>Card %1 is %2, not a punch card: it holds no punches. The reader did not signal.</source>
        <translation>Bricka %1 är %2, inte en tävlingsbricka: den har inga stämplingar. Läsaren signalerade inte.</translation>
    </message>
    <message>
        <source>not done: no card, card moved, reader lost, or a setup or command card, which holds no punches</source>
        <translation>inte klart: ingen bricka, brickan flyttades, kontakten med läsaren bröts, eller en inställnings- eller kommandobricka, som inte har några stämplingar</translation>
    </message>
    <message>
        <source>the reader is ready</source>
        <translation>läsaren är redo</translation>
    </message>
    <message>
        <source>The result file %1 lies on a file system that is mounted read-only; the lines wait. Mount it for writing.</source>
        <translation>Resultatfilen %1 ligger på ett filsystem som är monterat skrivskyddat; raderna väntar. Montera det skrivbart.</translation>
    </message>
    <message>
        <source>The result file %1 has gone since the lines before went into it; the lines wait for it to come back. Put it back.</source>
        <translation>Resultatfilen %1 har försvunnit sedan de tidigare raderna skrevs i den; raderna väntar på att den kommer tillbaka. Lägg tillbaka den.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1; it is in %2. Add it to the result file by hand.</source>
        <translation>1 rad kunde inte skrivas till %1; den finns i %2. Lägg till den i resultatfilen för hand.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1, nor to a recovery file; it stays in the journal, and the next start writes it.</source>
        <translation>1 rad kunde inte skrivas till %1 och inte heller till en räddningsfil; den stannar i journalen, och nästa start skriver den.</translation>
    </message>
    <message>
        <source>The countdown was ended before 0; the reader did not signal. Run the command again to set the unit up.</source>
        <translation>Nedräkningen avbröts före 0; läsaren gav ingen signal. Kör kommandot igen för att ställa in enheten.</translation>
    </message>
    <message>
        <source>. Plug the reader in; the permanent reader goes on looking for it.</source>
        <translation>. Anslut läsaren; den löpande avläsningen fortsätter att leta efter den.</translation>
    </message>
    <message>
        <source> The permanent reader goes on trying.</source>
        <translation> Den löpande avläsningen fortsätter att försöka.</translation>
    </message>
    <message>
        <source>Reader ready again; the permanent reader reads on.</source>
        <translation>Läsaren är redo igen; den löpande avläsningen läser vidare.</translation>
    </message>
    <message>
        <source>The reader is free again after %1 s; the permanent reader reads on.</source>
        <translation>Läsaren är ledig igen efter %1 s; den löpande avläsningen läser vidare.</translation>
    </message>
    <message>
        <source>The reader is held by another program%1; the permanent reader keeps trying until it is free.</source>
        <translation>Läsaren hålls av ett annat program%1; den löpande avläsningen fortsätter att försöka tills den är ledig.</translation>
    </message>
    <message>
        <source>The reader has been held by another program%1 for %2 s; the permanent reader keeps trying.</source>
        <translation>Läsaren har hållits av ett annat program%1 i %2 s; den löpande avläsningen fortsätter att försöka.</translation>
    </message>
    <message>
        <source>process %1</source>
        <comment>the program that holds the reader</comment>
        <translation>process %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1; they are in %2. Add them to the result file by hand.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n rad kunde inte skrivas till %1; den finns i %2. Lägg till den i resultatfilen för hand.</numerusform>
            <numerusform>%n rader kunde inte skrivas till %1; de finns i %2. Lägg till dem i resultatfilen för hand.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1, nor to a recovery file; they stay in the journal, and the next start writes them.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n rad kunde inte skrivas till %1 och inte heller till en räddningsfil; den stannar i journalen, och nästa start skriver den.</numerusform>
            <numerusform>%n rader kunde inte skrivas till %1 och inte heller till en räddningsfil; de stannar i journalen, och nästa start skriver dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost, or the countdown ended before 0</source>
        <translation>inte klart: ingen bricka, brickan flyttades, en cell kunde inte verifieras, kontakten med läsaren bröts, eller nedräkningen avbröts före 0</translation>
    </message>
    <message>
        <source>A folder lies at the result file&apos;s place %1; the lines wait. Move it away.</source>
        <translation>En mapp ligger på resultatfilens plats %1; raderna väntar. Flytta bort den.</translation>
    </message>
    <message>
        <source>Something other than a file (a device, a pipe or a socket) lies at the result file&apos;s place %1; the lines wait. Put the file back.</source>
        <translation>Något annat än en fil (en enhetsfil, ett rör eller en socket) ligger på resultatfilens plats %1; raderna väntar. Lägg tillbaka filen.</translation>
    </message>
    <message>
        <source>The result file %1 is held by another program (an office suite or another program that writes to it); its lines wait. Close it there.</source>
        <translation>Resultatfilen %1 hålls av ett annat program (ett kontorsprogram eller ett annat program som skriver i den); dess rader väntar. Stäng den där.</translation>
    </message>
    <message>
        <source>No permanent reader starts: this user has no home folder and XDG_DATA_HOME is not set, so the journal of signalled cards would have no place where the next start finds it.</source>
        <translation>Ingen löpande avläsning startar: den här användaren har ingen hemmapp och XDG_DATA_HOME är inte satt, så journalen över signalerade brickor skulle inte ha någon plats där nästa start hittar den.</translation>
    </message>
    <message>
        <source>done: the reader signalled (permanent: every card&apos;s lines are in the result file)</source>
        <translation>klart: läsaren signalerade (permanent: varje brickas rader finns i resultatfilen)</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost
     (read: a setup or command card; permanent: some lines are in a recovery file)</source>
        <translation>inte klart: ingen bricka, brickan flyttades, en cell kunde inte verifieras, kontakten med läsaren bröts
     (read: en inställnings- eller kommandobricka; permanent: några rader finns i en räddningsfil)</translation>
    </message>
    <message>
        <source>some lines are in no file yet: they wait in the journal for the next start</source>
        <translation>några rader finns ännu inte i någon fil: de väntar i journalen på nästa start</translation>
    </message>
    <message>
        <source>some cards were not signalled and their lines are in no file: present them again</source>
        <translation>några brickor signalerades inte och deras rader finns inte i någon fil: visa upp dem igen</translation>
    </message>
    <message>
        <source>Permanent reading could be taken now; the station reads cards.</source>
        <translation>Den löpande avläsningen kunde tas nu; stationen läser brickor.</translation>
    </message>
    <message>
        <source>The station tries again every %1 s, and says this again every minute while it lasts.</source>
        <translation>Stationen försöker igen efter %1 s och säger detta igen varje minut så länge det varar.</translation>
    </message>
    <message>
        <source>its lines wait in the journal for the result file.</source>
        <translation>dess rader väntar i journalen på resultatfilen.</translation>
    </message>
    <message>
        <source>its lines are in the recovery file %1: add them to the result file by hand.</source>
        <translation>dess rader finns i räddningsfilen %1: lägg in dem i resultatfilen för hand.</translation>
    </message>
    <message>
        <source>its lines are in the result file %1.</source>
        <translation>dess rader finns i resultatfilen %1.</translation>
    </message>
    <message>
        <source>Card %1 was presented again and signalled, with no second line; %2</source>
        <translation>Bricka %1 visades upp igen och signalerades, utan en andra rad; %2</translation>
    </message>
    <message>
        <source>Card %1 was presented again but not signalled: present it once more. No second line; %2</source>
        <translation>Bricka %1 visades upp igen men signalerades inte: visa upp den en gång till. Ingen andra rad; %2</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the reader went away or did not take the signal. Its lines are kept; present it again as the next card, and it is signalled without a second line.</source>
        <translation>Bricka %1 signalerades inte: läsaren försvann eller tog inte emot signalen. Dess rader är sparade; visa upp den igen som nästa bricka, så signaleras den utan en andra rad.</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file</source>
        <translation>varje brickas rader finns i resultatfilen</translation>
    </message>
    <message>
        <source>some lines are in a recovery file, named on standard error</source>
        <translation>några rader finns i en räddningsfil, som nämns på standardfel</translation>
    </message>
    <message>
        <source>another permanent reader runs on this computer, or who reads permanently cannot be established</source>
        <translation>en annan löpande avläsning körs på den här datorn, eller så går det inte att fastställa vem som läser löpande</translation>
    </message>
    <message>
        <source>Card %1 was never signalled; its lines are kept. Presented again as the next card to a permanent reader, it is signalled without a second line.</source>
        <translation>Bricka %1 signalerades aldrig; dess rader är sparade. Visas den upp igen som nästa bricka för en löpande avläsning signaleras den utan en andra rad.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were never signalled: %1. Their lines are kept; presented again as the next card to a permanent reader, each is signalled without a second line.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n bricka signalerades aldrig: %1. Dess rader är sparade; visas den upp igen som nästa bricka för en löpande avläsning signaleras den utan en andra rad.</numerusform>
            <numerusform>%n brickor signalerades aldrig: %1. Deras rader är sparade; visas en av dem upp igen som nästa bricka för en löpande avläsning signaleras den utan en andra rad.</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 was not signalled and its lines are in no file: present it again to a permanent reader.</source>
        <translation>Bricka %1 signalerades inte och dess rader finns inte i någon fil: visa upp den igen för en löpande avläsning.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were not signalled and their lines are in no file: %1. Present them again to a permanent reader.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n bricka signalerades inte och dess rader finns inte i någon fil: %1. Visa upp den igen för en löpande avläsning.</numerusform>
            <numerusform>%n brickor signalerades inte och deras rader finns inte i någon fil: %1. Visa upp dem igen för en löpande avläsning.</numerusform>
        </translation>
    </message>
    <message>
        <source>done, but standard output could not be written
     (read: the card was read and signalled, its text not printed)</source>
        <translation>klart, men standard ut kunde inte skrivas
     (read: brickan lästes och läsaren signalerade, dess text skrevs inte ut)</translation>
    </message>
    <message>
        <source>1 message could not be written to standard error, which was not read; it was left out.</source>
        <translation>1 meddelande kunde inte skrivas till standard fel, som ingen läste; det utelämnades.</translation>
    </message>
    <message numerus="yes">
        <source>%n messages could not be written to standard error, which was not read; they were left out.</source>
        <comment>messages left out</comment>
        <translation>
            <numerusform>%n meddelande kunde inte skrivas till standard fel, som ingen läste; det utelämnades.</numerusform>
            <numerusform>%n meddelanden kunde inte skrivas till standard fel, som ingen läste; de utelämnades.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row could not be printed on standard output, which was not read; it was left out. Its card was read as ever.</source>
        <translation>1 rad kunde inte skrivas ut på standard ut, som ingen läste; den utelämnades. Dess bricka lästes som vanligt.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows could not be printed on standard output, which was not read; they were left out. Their cards were read as ever.</source>
        <comment>rows left out</comment>
        <translation>
            <numerusform>%n rad kunde inte skrivas ut på standard ut, som ingen läste; den utelämnades. Dess bricka lästes som vanligt.</numerusform>
            <numerusform>%n rader kunde inte skrivas ut på standard ut, som ingen läste; de utelämnades. Deras brickor lästes som vanligt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Standard output cannot be written (%1); the rows are not printed from now on. The cards are read as ever.</source>
        <translation>Standard ut kan inte skrivas (%1); raderna skrivs inte ut från och med nu. Brickorna läses som vanligt.</translation>
    </message>
    <message>
        <source>the program was made to end before it was read</source>
        <translation>programmet avslutades innan den lästes</translation>
    </message>
    <message>
        <source>Standard output could not be written (%1); what the command printed is lost.</source>
        <translation>Standard ut kunde inte skrivas (%1); det som kommandot skrev ut har gått förlorat.</translation>
    </message>
    <message>
        <source>the card was read and the reader signalled, but its text could not be printed</source>
        <translation>brickan lästes och läsaren signalerade, men dess text kunde inte skrivas ut</translation>
    </message>
    <message>
        <source>Card %1 was read and the reader signalled, but its text could not be printed: standard output could not be written (%2). Read the card again.</source>
        <translation>Bricka %1 lästes och läsaren signalerade, men dess text kunde inte skrivas ut: standard ut kunde inte skrivas (%2). Läs brickan igen.</translation>
    </message>
    <message>
        <source>done, but standard output could not be written</source>
        <translation>klart, men standard ut kunde inte skrivas</translation>
    </message>
    <message>
        <source>the reader is ready, but standard output could not be written</source>
        <translation>läsaren är redo, men standard ut kunde inte skrivas</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file, but standard output could not be written</source>
        <translation>varje brickas rader finns i resultatfilen, men standard ut kunde inte skrivas</translation>
    </message>
    <message>
        <source>database init CONNINFO: makes the table qtx_readout that the stations write into, for the event&apos;s administrator; what is there already stays.</source>
        <translation>database init CONNINFO: skapar tabellen qtx_readout som stationerna skriver i, för tävlingens administratör; det som redan finns blir kvar.</translation>
    </message>
    <message>
        <source>What to do: init.</source>
        <translation>Vad som ska göras: init.</translation>
    </message>
    <message>
        <source>The database: a libpq connection string or URI, without a password.</source>
        <translation>Databasen: en libpq-anslutningssträng eller URI, utan lösenord.</translation>
    </message>
    <message>
        <source>the table is there, of this version</source>
        <translation>tabellen finns, i den här versionen</translation>
    </message>
    <message>
        <source>the database could not be reached or refused the table</source>
        <translation>databasen gick inte att nå eller avvisade tabellen</translation>
    </message>
    <message>
        <source>usage error, a connection string that cannot be read or holds a password, or a table of another schema version</source>
        <translation>användningsfel, en anslutningssträng som inte kan läsas eller innehåller ett lösenord, eller en tabell med en annan schemaversion</translation>
    </message>
    <message>
        <source>database takes init and a connection string.</source>
        <translation>database tar init och en anslutningssträng.</translation>
    </message>
    <message>
        <source>The table could not be made: %1</source>
        <translation>Tabellen kunde inte skapas: %1</translation>
    </message>
    <message>
        <source>The table qtx_readout is ready (schema version %1).</source>
        <translation>Tabellen qtx_readout är klar (schemaversion %1).</translation>
    </message>
    <message>
        <source>1 row waits for the database since %1: %2. It stays in the journal and goes as soon as the database takes it.</source>
        <translation>1 rad väntar på databasen sedan %1: %2. Den stannar i journalen och går så snart databasen tar emot den.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait for the database since %1: %2. They stay in the journal and go as soon as the database takes them.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n rad väntar på databasen sedan %1: %2. Den stannar i journalen och går så snart databasen tar emot den.</numerusform>
            <numerusform>%n rader väntar på databasen sedan %1: %2. De stannar i journalen och går så snart databasen tar emot dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every row that waited is in the database now.</source>
        <translation>Varje rad som väntade finns nu i databasen.</translation>
    </message>
    <message>
        <source>The database holds record %1 of this station (card %2 here) with other content already: the row stays in the journal and is not sent again in this run. Was the data folder restored from a backup?</source>
        <translation>Databasen har redan post %1 från den här stationen (här bricka %2) med annat innehåll: raden stannar i journalen och skickas inte igen under den här körningen. Återställdes datamappen från en säkerhetskopia?</translation>
    </message>
    <message>
        <source>The result file; none with --database alone.</source>
        <translation>Resultatfilen; ingen med enbart --database.</translation>
    </message>
    <message>
        <source>Also writes every card, exactly once, into the table qtx_readout of this PostgreSQL database: a libpq connection string or URI, without a password (that goes in ~/.pgpass, PGPASSFILE or a pg_service file).</source>
        <translation>Skriver också varje bricka exakt en gång i tabellen qtx_readout i den här PostgreSQL-databasen: en libpq-anslutningssträng eller URI, utan lösenord (det hör hemma i ~/.pgpass, PGPASSFILE eller en pg_service-fil).</translation>
    </message>
    <message>
        <source>The station&apos;s name in the database&apos;s rows, unique among the event&apos;s stations (default: the computer&apos;s name).</source>
        <translation>Stationens namn i databasens rader, unikt bland tävlingens stationer (standard: datorns namn).</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader; also a connection string that cannot be read or holds a password, and a table of another schema version</source>
        <translation>användningsfel: inget skickades till läsaren; även en anslutningssträng som inte kan läsas eller innehåller ett lösenord, och en tabell med en annan schemaversion</translation>
    </message>
    <message>
        <source>some lines are in no file yet, or some rows not in the database yet: they wait in the journal for the next start</source>
        <translation>några rader finns ännu inte i någon fil eller ännu inte i databasen: de väntar i journalen på nästa start</translation>
    </message>
    <message>
        <source>permanent takes one result file, a database (--database CONNINFO), or both.</source>
        <translation>permanent tar en resultatfil, en databas (--database CONNINFO) eller båda.</translation>
    </message>
    <message>
        <source>--station needs a name.</source>
        <translation>--station behöver ett namn.</translation>
    </message>
    <message>
        <source>--station names the station in a database: give --database as well.</source>
        <translation>--station namnger stationen i en databas: ange även --database.</translation>
    </message>
    <message>
        <source>The station&apos;s record numbers cannot be kept: %1. No card is read.</source>
        <translation>Stationens postnummer kan inte hållas: %1. Ingen bricka läses.</translation>
    </message>
    <message>
        <source>The database&apos;s table is of another version: %1. The rows stay in the journal.</source>
        <translation>Databasens tabell har en annan version: %1. Raderna stannar i journalen.</translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database; the next start of permanent --database sends it.</source>
        <translation>1 rad väntar i journalen på databasen; nästa start av permanent --database skickar den.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database; the next start of permanent --database sends them.</source>
        <comment>rows left when permanent ends</comment>
        <translation>
            <numerusform>%n rad väntar i journalen på databasen; nästa start av permanent --database skickar den.</numerusform>
            <numerusform>%n rader väntar i journalen på databasen; nästa start av permanent --database skickar dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database, read at %1; permanent --database sends it and says why it waits.</source>
        <translation>1 rad väntar i journalen på databasen, läst %1; permanent --database skickar den och säger varför den väntar.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database, the oldest read at %1; permanent --database sends them and says why they wait.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n rad väntar i journalen på databasen, läst %1; permanent --database skickar den och säger varför den väntar.</numerusform>
            <numerusform>%n rader väntar i journalen på databasen, den äldsta läst %1; permanent --database skickar dem och säger varför de väntar.</numerusform>
        </translation>
    </message>
    <message>
        <source>The station last said why they wait: %1</source>
        <translation>Stationens senaste besked om varför de väntar: %1</translation>
    </message>
</context>
<context>
    <name>qtx::ReaderStatusLine</name>
    <message>
        <source>Reader status</source>
        <translation>Läsarens status</translation>
    </message>
    <message>
        <source>Reader lock unusable</source>
        <translation>Läsarens lås kan inte användas</translation>
    </message>
</context>
<context>
    <name>qtx::TForm1</name>
    <message>
        <source>Punches</source>
        <translation>Stämplingar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
</context>
</TS>
