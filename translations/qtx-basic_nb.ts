<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
  The operator's texts of qtx-basic in Norwegian Bokmål (nb).
  Written by hand, without a native speaker. If this is your language, please
  review it: the words should be those the timing software of your clubs uses
  (card, control, punch, readout, start, finish). docs/translating.md says how.
-->
<TS version="2.1" language="nb">
<context>
    <name>JournalTexts</name>
    <message>
        <source>The journal can be written again.</source>
        <translation>Journalen kan skrives igjen.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: neither the journal (%2) nor the result file takes its lines. Present it again once one of them can.</source>
        <translation>Leseren ga ikke signal for brikke %1: verken journalen (%2) eller resultatfilen tar imot linjene. Vis den fram igjen så snart en av dem kan.</translation>
    </message>
    <message>
        <source>The lines are in the result file, but the journal could not be emptied (%1); it is tried again. A later start writes none of them twice.</source>
        <translation>Linjene ligger i resultatfilen, men journalen kunne ikke tømmes (%1); det prøves igjen. En senere start skriver ingen av dem to ganger.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was kept as it is.</source>
        <translation>En journal fra en tidligere kjøring var skadet; de lesbare linjene ble gjenopprettet, og den ble beholdt som den var.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was moved to %1.</source>
        <translation>En journal fra en tidligere kjøring var skadet; de lesbare linjene ble gjenopprettet, og den ble flyttet til %1.</translation>
    </message>
    <message>
        <source>%1 is named as a journal but is not a file that can be read (a folder, a link or a pipe); it was left alone.</source>
        <translation>%1 har navnet til en journal, men er ingen fil som kan leses (en mappe, en lenke eller et rør); den ble latt være.</translation>
    </message>
    <message>
        <source>The journal cannot be written (%1): each card&apos;s lines go straight into the result file before the reader signals. Should the program end between that write and the signal, nothing tells a later start of it: that card, presented again, gets a second line.</source>
        <translation>Journalen kan ikke skrives (%1): linjene for hver brikke går rett til resultatfilen før leseren gir signal. Avsluttes programmet mellom den skrivingen og signalet, får en senere start ikke vite om det: den brikken får en linje til når den vises fram igjen.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the journal failed (%2) and could not take back what went in, so a later start may write the card from there; its lines do not go into the result file as well. Present it again.</source>
        <translation>Leseren ga ikke signal for brikke %1: journalen feilet (%2) og kunne ikke ta tilbake det som gikk inn, så en senere start kan skrive brikken derfra; linjene går derfor ikke også til resultatfilen. Vis den fram igjen.</translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1; add it to the result file by hand.</source>
        <translation>1 linje fra en tidligere kjøring gjenopprettet i %1; legg den til i resultatfilen for hånd.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1; add them to the result file by hand.</source>
        <translation>
            <numerusform>%n linje fra en tidligere kjøring gjenopprettet i %1; legg den til i resultatfilen for hånd.</numerusform>
            <numerusform>%n linjer fra en tidligere kjøring gjenopprettet i %1; legg dem til i resultatfilen for hånd.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1.</source>
        <translation>1 linje fra en tidligere kjøring gjenopprettet i %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1.</source>
        <translation>
            <numerusform>%n linje fra en tidligere kjøring gjenopprettet i %1.</numerusform>
            <numerusform>%n linjer fra en tidligere kjøring gjenopprettet i %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run was in its file already.</source>
        <translation>1 linje fra en tidligere kjøring lå allerede i filen sin.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run were in their file already.</source>
        <translation>
            <numerusform>%n linje fra en tidligere kjøring lå allerede i filen sin.</numerusform>
            <numerusform>%n linjer fra en tidligere kjøring lå allerede i filen sin.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run could not be written anywhere; it stays in the journal for the next start.</source>
        <translation>1 linje fra en tidligere kjøring kunne ikke skrives noe sted; den blir liggende i journalen til neste start.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run could not be written anywhere; they stay in the journal for the next start.</source>
        <translation>
            <numerusform>%n linje fra en tidligere kjøring kunne ikke skrives noe sted; den blir liggende i journalen til neste start.</numerusform>
            <numerusform>%n linjer fra en tidligere kjøring kunne ikke skrives noe sted; de blir liggende i journalen til neste start.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an ended run waits in its journal for %1; the next permanent reader writes it there.</source>
        <translation>1 linje fra en avsluttet kjøring venter i journalen sin på %1; neste løpende avlesning skriver den dit.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an ended run wait in its journal for %1; the next permanent reader writes them there.</source>
        <translation>
            <numerusform>%n linje fra en avsluttet kjøring venter i journalen sin på %1; neste løpende avlesning skriver den dit.</numerusform>
            <numerusform>%n linjer fra en avsluttet kjøring venter i journalen sin på %1; neste løpende avlesning skriver dem dit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines of an earlier run were recovered into %1; add them to the result file by hand, unless that is done already.</source>
        <translation>Linjer fra en tidligere kjøring ble gjenopprettet i %1; legg dem til i resultatfilen for hånd, hvis det ikke allerede er gjort.</translation>
    </message>
    <message>
        <source>The journal %1 can only be read (its folder is read-only): its lines wait in it until it can be written.</source>
        <translation>Journalen %1 kan bare leses (mappen er skrivebeskyttet): linjene venter i den til den kan skrives.</translation>
    </message>
</context>
<context>
    <name>MainWindowLayout</name>
    <message>
        <source>Format Card</source>
        <translation>Formater brikke</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Tell opp</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>Les brikke</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Les</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Skriv</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Control number</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tømming</translation>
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
        <translation>Velg resultatfil</translation>
    </message>
    <message>
        <source>SI reader format</source>
        <translation>SI-leserformat</translation>
    </message>
    <message>
        <source>QTX event centre format </source>
        <translation>QTX løpskontorformat </translation>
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
        <translation>Ingen resultatfil er valgt ennå.</translation>
    </message>
    <message>
        <source>Result file: %1</source>
        <translation>Resultatfil: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the permanent reader are not yet in the result file.</source>
        <translation>
            <numerusform>%n linje fra den løpende avlesningen er ikke i resultatfilen ennå.</numerusform>
            <numerusform>%n linjer fra den løpende avlesningen er ikke i resultatfilen ennå.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write them now, close without them, or keep the program open?</source>
        <translation>Skrive dem nå, lukke uten dem eller holde programmet åpent?</translation>
    </message>
    <message>
        <source>Write now</source>
        <translation>Skriv nå</translation>
    </message>
    <message>
        <source>Close without them</source>
        <translation>Lukk uten dem</translation>
    </message>
    <message>
        <source>The lines could not be written to %1. The window stays open so that you can choose another result file.</source>
        <translation>Linjene kunne ikke skrives til %1. Vinduet blir stående åpent, slik at du kan velge en annen resultatfil.</translation>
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
        <translation>vinduet i qtx-basic</translation>
    </message>
    <message>
        <source>the station</source>
        <translation>stasjonen</translation>
    </message>
    <message>
        <source>qtx-basic-cli permanent</source>
        <translation>qtx-basic-cli permanent</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>et annet program</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>bruker %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>prosess %1</translation>
    </message>
    <message>
        <source>%1 reads cards permanently</source>
        <translation>%1 leser brikker løpende</translation>
    </message>
    <message>
        <source>%1 reads cards into %2</source>
        <translation>%1 leser brikker inn i %2</translation>
    </message>
    <message>
        <source>Permanent reader: %1.</source>
        <translation>Løpende avlesning: %1.</translation>
    </message>
    <message>
        <source>A permanent reader already runs: %1. A second one does not start, so that no card is read twice.</source>
        <translation>En løpende avlesning kjører allerede: %1. En andre starter ikke, slik at ingen brikke leses to ganger.</translation>
    </message>
    <message>
        <source>%1 kept the reader busy; the click was not carried out</source>
        <translation>%1 holdt leseren opptatt; klikket ble ikke utført</translation>
    </message>
    <message>
        <source>No permanent reader starts: who reads cards permanently on this machine cannot be established, because %1.</source>
        <translation>Ingen løpende avlesning starter: det kan ikke fastslås hvem som leser brikker løpende på denne maskinen, fordi %1.</translation>
    </message>
</context>
<context>
    <name>PermanentReaderPort</name>
    <message>
        <source>Start</source>
        <translation>Begynn</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Lines wait: another program holds the result file. Close it there.</source>
        <translation>Linjer venter: et annet program holder resultatfilen. Lukk den der.</translation>
    </message>
    <message>
        <source>Lines wait: the result file cannot be opened. Check that its folder is there and that you may write in it.</source>
        <translation>Linjer venter: resultatfilen kan ikke åpnes. Sjekk at mappen finnes, og at du kan skrive i den.</translation>
    </message>
    <message>
        <source>Lines wait: the result file could not be written; the disk may be full.</source>
        <translation>Linjer venter: resultatfilen kunne ikke skrives; disken kan være full.</translation>
    </message>
    <message>
        <source>The reader did not signal card %1; its lines are kept. Present it again.</source>
        <translation>Leseren ga ikke signal for brikke %1; linjene er tatt vare på. Vis den fram igjen.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines wait for the result file.</source>
        <translation>Brikke %1 vist fram igjen: linjene venter på resultatfilen.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the recovery file %2.</source>
        <translation>Brikke %1 vist fram igjen: linjene er i redningsfilen %2.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the result file.</source>
        <translation>Brikke %1 vist fram igjen: linjene er i resultatfilen.</translation>
    </message>
    <message>
        <source>The lines that waited are in the result file now.</source>
        <translation>Linjene som ventet, er nå i resultatfilen.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Bruk: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valg]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valg:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenter:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Viser hjelp om kommandolinjens valg.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Viser hjelp, også om Qts egne valg.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Viser versjonen.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ukjent valg &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ukjente valg: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Verdi mangler etter &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Uventet verdi etter &apos;%1&apos;.</translation>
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
        <translation>Leseren er klar</translation>
    </message>
    <message>
        <source>No reader found</source>
        <translation>Fant ingen leser</translation>
    </message>
    <message>
        <source>Reader found but cannot be opened</source>
        <translation>Fant leseren, men kan ikke åpne den</translation>
    </message>
    <message>
        <source>The reader is plugged in, but it could not be opened: another program, such as a tool that talks to the reader, has opened it for itself alone, or the reader was unplugged just then. Close that program; if that does not help, plug the reader in again.</source>
        <translation>Leseren er koblet til, men kunne ikke åpnes: et annet program, for eksempel et verktøy som snakker med leseren, har åpnet den for seg selv, eller leseren ble nettopp koblet fra. Lukk det programmet; hjelper ikke det, koble til leseren på nytt.</translation>
    </message>
    <message>
        <source>The reader is plugged in, but this user may not open it. Check that the access rule 70-qtx-reader.rules is installed, then log out and in again, or plug the reader in again. The user guide&apos;s section &quot;Access to the reader (Linux)&quot; tells more.</source>
        <translation>Leseren er koblet til, men denne brukeren får ikke åpne den. Sjekk at tilgangsregelen 70-qtx-reader.rules er installert, logg så ut og inn igjen, eller koble til leseren på nytt. Avsnittet &quot;Access to the reader (Linux)&quot; i brukerveiledningen forteller mer.</translation>
    </message>
</context>
<context>
    <name>ResultPath</name>
    <message>
        <source>%1 is a folder; the result file has to be a file. Add the file&apos;s name.</source>
        <translation>%1 er en mappe; resultatfilen må være en fil. Legg til filens navn.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket) and keeps no lines. Choose a file.</source>
        <translation>%1 er ingen vanlig fil (en enhetsfil, et rør eller en socket) og tar ikke vare på linjer. Velg en fil.</translation>
    </message>
    <message>
        <source>%1 lies in %2, where the system shows its devices and its own state; it keeps no files. Choose a file on a disk.</source>
        <translation>%1 ligger i %2, der systemet viser enhetsfilene og sin egen tilstand; der lagres ingen filer. Velg en fil på en disk.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>
Commands:
</source>
        <translation>
Kommandoer:
</translation>
    </message>
    <message>
        <source>Run %1 --help for the commands.</source>
        <translation>Kjør %1 --help for å se kommandoene.</translation>
    </message>
    <message>
        <source>The QTX desk reader from the command line.</source>
        <translation>QTX-bordleseren fra kommandolinjen.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Kommandoen som skal kjøres.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Ingen kommando gitt.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Ukjent kommando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Formats the card on the reader as a blank card numbered NUMBER.</source>
        <translation>Formaterer brikken på leseren som en tom brikke med nummeret NUMBER.</translation>
    </message>
    <message>
        <source>The card number, 0 to %1.</source>
        <translation>Brikkenummeret, 0 til %1.</translation>
    </message>
    <message>
        <source>format takes one card number, a whole number from 0 to %1.</source>
        <translation>format tar ett brikkenummer, et heltall fra 0 til %1.</translation>
    </message>
    <message>
        <source>The card was not formatted: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Brikken ble ikke formatert: ingen brikke på leseren, eller den ble flyttet. Legg den flatt på leseren og kjør kommandoen igjen.</translation>
    </message>
    <message>
        <source>The folder %1 of the result file is missing; the lines wait. Create it.</source>
        <translation>Mappen %1 for resultatfilen mangler; linjene venter. Opprett den.</translation>
    </message>
    <message>
        <source>No permission to write the result file %1; the lines wait. Let this user write it.</source>
        <translation>Ingen tillatelse til å skrive resultatfilen %1; linjene venter. La denne brukeren skrive den.</translation>
    </message>
    <message>
        <source>The result file %1 cannot be opened; another program may hold it. The lines wait.</source>
        <translation>Resultatfilen %1 kan ikke åpnes; et annet program holder den kanskje. Linjene venter.</translation>
    </message>
    <message>
        <source>The result file %1 could not be written; the disk may be full. The lines wait. Make room on the disk.</source>
        <translation>Resultatfilen %1 kunne ikke skrives; disken kan være full. Linjene venter. Frigjør plass på disken.</translation>
    </message>
    <message>
        <source>The computer could not be kept awake and may go to sleep while the permanent reader runs; turn automatic sleep off in its power settings.</source>
        <translation>Datamaskinen kunne ikke holdes våken og kan gå i hvilemodus mens den løpende avlesningen pågår; slå av automatisk hvilemodus i strøminnstillingene.</translation>
    </message>
    <message>
        <source>Reads every card presented from now on once and appends its lines to FILE, until ended by a signal or Ctrl+C.</source>
        <translation>Leser fra nå av hver brikke som vises fram én gang og legger linjene til i FILE, til et signal eller Ctrl+C avslutter.</translation>
    </message>
    <message>
        <source>read takes no arguments besides --json.</source>
        <translation>read tar ingen argumenter utenom --json.</translation>
    </message>
    <message>
        <source>The card could not be read: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Brikken kunne ikke leses: ingen brikke på leseren, eller den ble flyttet. Legg den flatt på leseren og kjør kommandoen igjen.</translation>
    </message>
    <message>
        <source>The reader is busy with another program. Run the command again once that program is done.</source>
        <translation>Leseren er opptatt av et annet program. Kjør kommandoen igjen når det programmet er ferdig.</translation>
    </message>
    <message>
        <source>. Plug the reader in and run the command again.</source>
        <translation>. Koble til leseren og kjør kommandoen igjen.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a setup card, then counts down to the unit time; the reader signals at 0.</source>
        <translation>Gjør brikken på leseren til en oppsettbrikke og teller så ned til enhetens tid; leseren gir signal ved 0.</translation>
    </message>
    <message>
        <source>control NUMBER (0 to %1), clear, start or finish.</source>
        <translation>control NUMBER (0 til %1), clear, start eller finish.</translation>
    </message>
    <message>
        <source>setup takes control NUMBER, clear, start or finish.</source>
        <translation>setup tar control NUMBER, clear, start eller finish.</translation>
    </message>
    <message>
        <source>The control number is a whole number from 0 to %1.</source>
        <translation>Postnummeret er et heltall fra 0 til %1.</translation>
    </message>
    <message>
        <source>The setup card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Oppsettbrikken ble ikke skrevet: ingen brikke på leseren, eller den ble flyttet. Legg den flatt på leseren og kjør kommandoen igjen.</translation>
    </message>
    <message>
        <source>Tells whether the reader is ready.</source>
        <translation>Forteller om leseren er klar.</translation>
    </message>
    <message>
        <source>status takes no arguments.</source>
        <translation>status tar ingen argumenter.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a command card: units switch on or off, or check their battery.</source>
        <translation>Gjør brikken på leseren til en kommandobrikke: enhetene slår seg på eller av, eller sjekker batteriet.</translation>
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
        <translation>Kommandobrikken ble ikke skrevet: ingen brikke på leseren, eller den ble flyttet. Legg den flatt på leseren og kjør kommandoen igjen.</translation>
    </message>
    <message>
        <source>Exit codes:
</source>
        <translation>Avslutningskoder:
</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader</source>
        <translation>bruksfeil: ingenting ble sendt til leseren</translation>
    </message>
    <message>
        <source>no reader, or a reader that cannot be opened</source>
        <translation>ingen leser, eller en leser som ikke kan åpnes</translation>
    </message>
    <message>
        <source>the reader stayed busy with another program</source>
        <translation>leseren forble opptatt av et annet program</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Viser denne hjelpen.</translation>
    </message>
    <message>
        <source>done: the reader signalled</source>
        <translation>ferdig: leseren ga signal</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost</source>
        <translation>ikke ferdig: ingen brikke, brikken ble flyttet, en celle kunne ikke verifiseres, forbindelsen til leseren ble brutt</translation>
    </message>
    <message>
        <source>The card number %1 is out of range: a card holds 0 to %2.</source>
        <translation>Brikkenummeret %1 er utenfor området: en brikke har 0 til %2.</translation>
    </message>
    <message>
        <source>event-centre (one line a card, the default) or si-reader (one line a punch).</source>
        <translation>event-centre (én linje per brikke, standard) eller si-reader (én linje per stempling).</translation>
    </message>
    <message>
        <source>--format is event-centre or si-reader.</source>
        <translation>--format tar event-centre eller si-reader.</translation>
    </message>
    <message>
        <source>a setup card</source>
        <translation>en oppsettbrikke</translation>
    </message>
    <message>
        <source>a command card (switch on)</source>
        <translation>en kommandobrikke (slå på)</translation>
    </message>
    <message>
        <source>a command card (switch off)</source>
        <translation>en kommandobrikke (slå av)</translation>
    </message>
    <message>
        <source>a command card (battery check)</source>
        <translation>en kommandobrikke (batterisjekk)</translation>
    </message>
    <message>
        <source>a punch card</source>
        <translation>en løperbrikke</translation>
    </message>
    <message>
        <source>Reads the card on the reader: a line Card TAB number, then one line a punch, label TAB time.</source>
        <translation>Leser brikken på leseren: en linje Card TAB nummer, så én linje per stempling, etikett TAB tid.</translation>
    </message>
    <message>
        <source>Prints one JSON object: {&quot;card&quot;: number, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</source>
        <translation>Skriver ut ett JSON-objekt: {&quot;card&quot;: nummer, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</translation>
    </message>
    <message>
        <source>Card %1 is %2, not a punch card: it holds no punches. The reader did not signal.</source>
        <translation>Brikke %1 er %2, ikke en løperbrikke: den har ingen stemplinger. Leseren ga ikke signal.</translation>
    </message>
    <message>
        <source>not done: no card, card moved, reader lost, or a setup or command card, which holds no punches</source>
        <translation>ikke ferdig: ingen brikke, brikken ble flyttet, forbindelsen til leseren ble brutt, eller en oppsett- eller kommandobrikke, som ikke har stemplinger</translation>
    </message>
    <message>
        <source>the reader is ready</source>
        <translation>leseren er klar</translation>
    </message>
    <message>
        <source>The result file %1 lies on a file system that is mounted read-only; the lines wait. Mount it for writing.</source>
        <translation>Resultatfilen %1 ligger på et filsystem som er montert skrivebeskyttet; linjene venter. Monter det skrivbart.</translation>
    </message>
    <message>
        <source>The result file %1 has gone since the lines before went into it; the lines wait for it to come back. Put it back.</source>
        <translation>Resultatfilen %1 er borte siden de forrige linjene ble skrevet i den; linjene venter på at den kommer tilbake. Legg den tilbake.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1; it is in %2. Add it to the result file by hand.</source>
        <translation>1 linje kunne ikke skrives til %1; den er i %2. Legg den til i resultatfilen for hånd.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1, nor to a recovery file; it stays in the journal, and the next start writes it.</source>
        <translation>1 linje kunne verken skrives til %1 eller til en redningsfil; den blir i journalen, og neste start skriver den.</translation>
    </message>
    <message>
        <source>The countdown was ended before 0; the reader did not signal. Run the command again to set the unit up.</source>
        <translation>Nedtellingen ble avbrutt før 0; leseren ga ikke signal. Kjør kommandoen igjen for å sette opp enheten.</translation>
    </message>
    <message>
        <source>. Plug the reader in; the permanent reader goes on looking for it.</source>
        <translation>. Koble til leseren; den løpende avlesningen fortsetter å lete etter den.</translation>
    </message>
    <message>
        <source> The permanent reader goes on trying.</source>
        <translation> Den løpende avlesningen fortsetter å prøve.</translation>
    </message>
    <message>
        <source>Reader ready again; the permanent reader reads on.</source>
        <translation>Leseren er klar igjen; den løpende avlesningen leser videre.</translation>
    </message>
    <message>
        <source>The reader is free again after %1 s; the permanent reader reads on.</source>
        <translation>Leseren er ledig igjen etter %1 s; den løpende avlesningen leser videre.</translation>
    </message>
    <message>
        <source>The reader is held by another program%1; the permanent reader keeps trying until it is free.</source>
        <translation>Leseren holdes av et annet program%1; den løpende avlesningen fortsetter å prøve til den er ledig.</translation>
    </message>
    <message>
        <source>The reader has been held by another program%1 for %2 s; the permanent reader keeps trying.</source>
        <translation>Leseren har vært holdt av et annet program%1 i %2 s; den løpende avlesningen fortsetter å prøve.</translation>
    </message>
    <message>
        <source>process %1</source>
        <comment>the program that holds the reader</comment>
        <translation>prosess %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1; they are in %2. Add them to the result file by hand.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n linje kunne ikke skrives til %1; den er i %2. Legg den til i resultatfilen for hånd.</numerusform>
            <numerusform>%n linjer kunne ikke skrives til %1; de er i %2. Legg dem til i resultatfilen for hånd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1, nor to a recovery file; they stay in the journal, and the next start writes them.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n linje kunne verken skrives til %1 eller til en redningsfil; den blir i journalen, og neste start skriver den.</numerusform>
            <numerusform>%n linjer kunne verken skrives til %1 eller til en redningsfil; de blir i journalen, og neste start skriver dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost, or the countdown ended before 0</source>
        <translation>ikke ferdig: ingen brikke, brikken ble flyttet, en celle kunne ikke verifiseres, forbindelsen til leseren ble brutt, eller nedtellingen ble avbrutt før 0</translation>
    </message>
    <message>
        <source>A folder lies at the result file&apos;s place %1; the lines wait. Move it away.</source>
        <translation>En mappe ligger på resultatfilens plass %1; linjene venter. Flytt den bort.</translation>
    </message>
    <message>
        <source>Something other than a file (a device, a pipe or a socket) lies at the result file&apos;s place %1; the lines wait. Put the file back.</source>
        <translation>Noe annet enn en fil (en enhetsfil, et rør eller en socket) ligger på resultatfilens plass %1; linjene venter. Legg filen tilbake.</translation>
    </message>
    <message>
        <source>The result file %1 is held by another program (an office suite or another program that writes to it); its lines wait. Close it there.</source>
        <translation>Resultatfilen %1 holdes av et annet program (en kontorpakke eller et annet program som skriver til den); linjene venter. Lukk den der.</translation>
    </message>
    <message>
        <source>No permanent reader starts: this user has no home folder and XDG_DATA_HOME is not set, so the journal of signalled cards would have no place where the next start finds it.</source>
        <translation>Ingen løpende avlesning starter: denne brukeren har ingen hjemmemappe og XDG_DATA_HOME er ikke satt, så journalen over brikker med signal ville ikke ha noe sted der neste start finner den.</translation>
    </message>
    <message>
        <source>done: the reader signalled (permanent: every card&apos;s lines are in the result file)</source>
        <translation>ferdig: leseren ga signal (permanent: linjene for hver brikke er i resultatfilen)</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost
     (read: a setup or command card; permanent: some lines are in a recovery file)</source>
        <translation>ikke ferdig: ingen brikke, brikken ble flyttet, en celle kunne ikke verifiseres, forbindelsen til leseren ble brutt
     (read: en oppsett- eller kommandobrikke; permanent: noen linjer er i en redningsfil)</translation>
    </message>
    <message>
        <source>some lines are in no file yet: they wait in the journal for the next start</source>
        <translation>noen linjer er ennå ikke i noen fil: de venter i journalen på neste start</translation>
    </message>
    <message>
        <source>some cards were not signalled and their lines are in no file: present them again</source>
        <translation>noen brikker fikk ikke signal, og linjene deres er ikke i noen fil: vis dem fram igjen</translation>
    </message>
    <message>
        <source>Permanent reading could be taken now; the station reads cards.</source>
        <translation>Den løpende avlesningen kunne tas nå; stasjonen leser brikker.</translation>
    </message>
    <message>
        <source>The station tries again every %1 s, and says this again every minute while it lasts.</source>
        <translation>Stasjonen prøver igjen hvert %1. sekund og sier dette igjen hvert minutt så lenge det varer.</translation>
    </message>
    <message>
        <source>its lines wait in the journal for the result file.</source>
        <translation>linjene venter i journalen på resultatfilen.</translation>
    </message>
    <message>
        <source>its lines are in the recovery file %1: add them to the result file by hand.</source>
        <translation>linjene er i redningsfilen %1: legg dem inn i resultatfilen for hånd.</translation>
    </message>
    <message>
        <source>its lines are in the result file %1.</source>
        <translation>linjene er i resultatfilen %1.</translation>
    </message>
    <message>
        <source>Card %1 was presented again and signalled, with no second line; %2</source>
        <translation>Brikke %1 ble vist fram igjen og fikk signal, uten en linje til; %2</translation>
    </message>
    <message>
        <source>Card %1 was presented again but not signalled: present it once more. No second line; %2</source>
        <translation>Brikke %1 ble vist fram igjen, men fikk ikke signal: vis den fram en gang til. Ingen linje til; %2</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the reader went away or did not take the signal. Its lines are kept; present it again as the next card, and it is signalled without a second line.</source>
        <translation>Leseren ga ikke signal for brikke %1: leseren forsvant eller tok ikke imot signalet. Linjene er tatt vare på; vis den fram igjen som neste brikke, så får den signal uten en linje til.</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file</source>
        <translation>linjene for hver brikke er i resultatfilen</translation>
    </message>
    <message>
        <source>some lines are in a recovery file, named on standard error</source>
        <translation>noen linjer er i en redningsfil, som nevnes på standard feil</translation>
    </message>
    <message>
        <source>another permanent reader runs on this computer, or who reads permanently cannot be established</source>
        <translation>en annen løpende avlesning kjører på denne datamaskinen, eller det kan ikke fastslås hvem som leser løpende</translation>
    </message>
    <message>
        <source>Card %1 was never signalled; its lines are kept. Presented again as the next card to a permanent reader, it is signalled without a second line.</source>
        <translation>Brikke %1 fikk aldri signal; linjene er tatt vare på. Vist fram igjen som neste brikke for en løpende avlesning får den signal uten en linje til.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were never signalled: %1. Their lines are kept; presented again as the next card to a permanent reader, each is signalled without a second line.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n brikke fikk aldri signal: %1. Linjene er tatt vare på; vist fram igjen som neste brikke for en løpende avlesning får den signal uten en linje til.</numerusform>
            <numerusform>%n brikker fikk aldri signal: %1. Linjene er tatt vare på; vist fram igjen som neste brikke for en løpende avlesning får hver av dem signal uten en linje til.</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 was not signalled and its lines are in no file: present it again to a permanent reader.</source>
        <translation>Brikke %1 fikk ikke signal, og linjene er ikke i noen fil: vis den fram igjen for en løpende avlesning.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were not signalled and their lines are in no file: %1. Present them again to a permanent reader.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n brikke fikk ikke signal, og linjene er ikke i noen fil: %1. Vis den fram igjen for en løpende avlesning.</numerusform>
            <numerusform>%n brikker fikk ikke signal, og linjene er ikke i noen fil: %1. Vis dem fram igjen for en løpende avlesning.</numerusform>
        </translation>
    </message>
    <message>
        <source>done, but standard output could not be written
     (read: the card was read and signalled, its text not printed)</source>
        <translation>ferdig, men standard ut kunne ikke skrives
     (read: brikken ble lest og leseren ga signal, teksten ble ikke skrevet ut)</translation>
    </message>
    <message>
        <source>1 message could not be written to standard error, which was not read; it was left out.</source>
        <translation>1 melding kunne ikke skrives til standard feil, som ingen leste; den ble utelatt.</translation>
    </message>
    <message numerus="yes">
        <source>%n messages could not be written to standard error, which was not read; they were left out.</source>
        <comment>messages left out</comment>
        <translation>
            <numerusform>%n melding kunne ikke skrives til standard feil, som ingen leste; den ble utelatt.</numerusform>
            <numerusform>%n meldinger kunne ikke skrives til standard feil, som ingen leste; de ble utelatt.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row could not be printed on standard output, which was not read; it was left out. Its card was read as ever.</source>
        <translation>1 linje kunne ikke skrives ut på standard ut, som ingen leste; den ble utelatt. Brikken ble lest som vanlig.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows could not be printed on standard output, which was not read; they were left out. Their cards were read as ever.</source>
        <comment>rows left out</comment>
        <translation>
            <numerusform>%n linje kunne ikke skrives ut på standard ut, som ingen leste; den ble utelatt. Brikken ble lest som vanlig.</numerusform>
            <numerusform>%n linjer kunne ikke skrives ut på standard ut, som ingen leste; de ble utelatt. Brikkene ble lest som vanlig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Standard output cannot be written (%1); the rows are not printed from now on. The cards are read as ever.</source>
        <translation>Standard ut kan ikke skrives (%1); linjene skrives ikke ut fra nå av. Brikkene leses som vanlig.</translation>
    </message>
    <message>
        <source>the program was made to end before it was read</source>
        <translation>programmet ble avsluttet før den ble lest</translation>
    </message>
    <message>
        <source>Standard output could not be written (%1); what the command printed is lost.</source>
        <translation>Standard ut kunne ikke skrives (%1); det kommandoen skrev ut, er tapt.</translation>
    </message>
    <message>
        <source>the card was read and the reader signalled, but its text could not be printed</source>
        <translation>brikken ble lest og leseren ga signal, men teksten kunne ikke skrives ut</translation>
    </message>
    <message>
        <source>Card %1 was read and the reader signalled, but its text could not be printed: standard output could not be written (%2). Read the card again.</source>
        <translation>Brikke %1 ble lest og leseren ga signal, men teksten kunne ikke skrives ut: standard ut kunne ikke skrives (%2). Les brikken igjen.</translation>
    </message>
    <message>
        <source>done, but standard output could not be written</source>
        <translation>ferdig, men standard ut kunne ikke skrives</translation>
    </message>
    <message>
        <source>the reader is ready, but standard output could not be written</source>
        <translation>leseren er klar, men standard ut kunne ikke skrives</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file, but standard output could not be written</source>
        <translation>linjene for hver brikke er i resultatfilen, men standard ut kunne ikke skrives</translation>
    </message>
    <message>
        <source>database init CONNINFO: makes the table qtx_readout that the stations write into, for the event&apos;s administrator; what is there already stays.</source>
        <translation>database init CONNINFO: lager tabellen qtx_readout som stasjonene skriver i, for løpets administrator; det som allerede finnes, blir stående.</translation>
    </message>
    <message>
        <source>What to do: init.</source>
        <translation>Hva som skal gjøres: init.</translation>
    </message>
    <message>
        <source>The database: a libpq connection string or URI, without a password.</source>
        <translation>Databasen: en libpq-tilkoblingsstreng eller URI, uten passord.</translation>
    </message>
    <message>
        <source>the table is there, of this version</source>
        <translation>tabellen finnes, i denne versjonen</translation>
    </message>
    <message>
        <source>the database could not be reached or refused the table</source>
        <translation>databasen kunne ikke nås eller avviste tabellen</translation>
    </message>
    <message>
        <source>usage error, a connection string that cannot be read or holds a password, or a table of another schema version</source>
        <translation>brukerfeil, en tilkoblingsstreng som ikke kan leses eller inneholder et passord, eller en tabell med en annen skjemaversjon</translation>
    </message>
    <message>
        <source>database takes init and a connection string.</source>
        <translation>database tar init og en tilkoblingsstreng.</translation>
    </message>
    <message>
        <source>The table could not be made: %1</source>
        <translation>Tabellen kunne ikke lages: %1</translation>
    </message>
    <message>
        <source>The table qtx_readout is ready (schema version %1).</source>
        <translation>Tabellen qtx_readout er klar (skjemaversjon %1).</translation>
    </message>
    <message>
        <source>1 row waits for the database since %1: %2. It stays in the journal and goes as soon as the database takes it.</source>
        <translation>1 rad venter på databasen siden %1: %2. Den blir i journalen og går så snart databasen tar imot den.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait for the database since %1: %2. They stay in the journal and go as soon as the database takes them.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n rad venter på databasen siden %1: %2. Den blir i journalen og går så snart databasen tar imot den.</numerusform>
            <numerusform>%n rader venter på databasen siden %1: %2. De blir i journalen og går så snart databasen tar imot dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every row that waited is in the database now.</source>
        <translation>Hver rad som ventet, er nå i databasen.</translation>
    </message>
    <message>
        <source>The database holds record %1 of this station (card %2 here) with other content already: the row stays in the journal and is not sent again in this run. Was the data folder restored from a backup?</source>
        <translation>Databasen har allerede post %1 fra denne stasjonen (her brikke %2) med annet innhold: raden blir i journalen og sendes ikke igjen i denne kjøringen. Ble datamappen hentet tilbake fra en sikkerhetskopi?</translation>
    </message>
    <message>
        <source>The result file; none with --database alone.</source>
        <translation>Resultatfilen; ingen med bare --database.</translation>
    </message>
    <message>
        <source>Also writes every card, exactly once, into the table qtx_readout of this PostgreSQL database: a libpq connection string or URI, without a password (that goes in ~/.pgpass, PGPASSFILE or a pg_service file).</source>
        <translation>Skriver også hver brikke nøyaktig én gang i tabellen qtx_readout i denne PostgreSQL-databasen: en libpq-tilkoblingsstreng eller URI, uten passord (det hører hjemme i ~/.pgpass, PGPASSFILE eller en pg_service-fil).</translation>
    </message>
    <message>
        <source>The station&apos;s name in the database&apos;s rows, unique among the event&apos;s stations (default: the computer&apos;s name).</source>
        <translation>Stasjonens navn i databasens rader, unikt blant løpets stasjoner (standard: datamaskinens navn).</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader; also a connection string that cannot be read or holds a password, and a table of another schema version</source>
        <translation>brukerfeil: ingenting ble sendt til leseren; også en tilkoblingsstreng som ikke kan leses eller inneholder et passord, og en tabell med en annen skjemaversjon</translation>
    </message>
    <message>
        <source>some lines are in no file yet, or some rows not in the database yet: they wait in the journal for the next start</source>
        <translation>noen linjer er ennå ikke i noen fil, eller noen rader er ennå ikke i databasen: de venter i journalen på neste start</translation>
    </message>
    <message>
        <source>permanent takes one result file, a database (--database CONNINFO), or both.</source>
        <translation>permanent tar én resultatfil, en database (--database CONNINFO) eller begge.</translation>
    </message>
    <message>
        <source>--station needs a name.</source>
        <translation>--station trenger et navn.</translation>
    </message>
    <message>
        <source>--station names the station in a database: give --database as well.</source>
        <translation>--station gir stasjonen navn i en database: oppgi også --database.</translation>
    </message>
    <message>
        <source>The station&apos;s record numbers cannot be kept: %1. No card is read.</source>
        <translation>Stasjonens postnumre kan ikke holdes: %1. Ingen brikke leses.</translation>
    </message>
    <message>
        <source>The database&apos;s table is of another version: %1. The rows stay in the journal.</source>
        <translation>Databasens tabell har en annen versjon: %1. Radene blir i journalen.</translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database; the next start of permanent --database sends it.</source>
        <translation>1 rad venter i journalen på databasen; neste start av permanent --database sender den.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database; the next start of permanent --database sends them.</source>
        <comment>rows left when permanent ends</comment>
        <translation>
            <numerusform>%n rad venter i journalen på databasen; neste start av permanent --database sender den.</numerusform>
            <numerusform>%n rader venter i journalen på databasen; neste start av permanent --database sender dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database, read at %1; permanent --database sends it and says why it waits.</source>
        <translation>1 rad venter i journalen på databasen, lest %1; permanent --database sender den og sier hvorfor den venter.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database, the oldest read at %1; permanent --database sends them and says why they wait.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n rad venter i journalen på databasen, lest %1; permanent --database sender den og sier hvorfor den venter.</numerusform>
            <numerusform>%n rader venter i journalen på databasen, den eldste lest %1; permanent --database sender dem og sier hvorfor de venter.</numerusform>
        </translation>
    </message>
    <message>
        <source>The station last said why they wait: %1</source>
        <translation>Stasjonens siste beskjed om hvorfor de venter: %1</translation>
    </message>
</context>
<context>
    <name>qtx::ReaderStatusLine</name>
    <message>
        <source>Reader status</source>
        <translation>Leserens status</translation>
    </message>
    <message>
        <source>Reader lock unusable</source>
        <translation>Leserens lås kan ikke brukes</translation>
    </message>
</context>
<context>
    <name>qtx::TForm1</name>
    <message>
        <source>Punches</source>
        <translation>Stemplinger</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
</context>
</TS>
