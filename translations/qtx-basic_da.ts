<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
  The operator's texts of qtx-basic in Danish (da).
  Written by hand, without a native speaker. If this is your language, please
  review it: the words should be those the timing software of your clubs uses
  (card, control, punch, readout, start, finish). docs/translating.md says how.
-->
<TS version="2.1" language="da">
<context>
    <name>JournalTexts</name>
    <message>
        <source>The journal can be written again.</source>
        <translation>Journalen kan skrives igen.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: neither the journal (%2) nor the result file takes its lines. Present it again once one of them can.</source>
        <translation>Læseren gav ikke signal for brik %1: hverken journalen (%2) eller resultatfilen tager imod dens linjer. Læg den på igen, så snart en af dem kan.</translation>
    </message>
    <message>
        <source>The lines are in the result file, but the journal could not be emptied (%1); it is tried again. A later start writes none of them twice.</source>
        <translation>Linjerne er i resultatfilen, men journalen kunne ikke tømmes (%1); det forsøges igen. En senere start skriver ingen af dem to gange.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was kept as it is.</source>
        <translation>En journal fra en tidligere kørsel var beskadiget; dens læsbare linjer blev gendannet, og den blev bevaret, som den var.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was moved to %1.</source>
        <translation>En journal fra en tidligere kørsel var beskadiget; dens læsbare linjer blev gendannet, og den blev flyttet til %1.</translation>
    </message>
    <message>
        <source>%1 is named as a journal but is not a file that can be read (a folder, a link or a pipe); it was left alone.</source>
        <translation>%1 har navn som en journal, men er ikke en fil, der kan læses (en mappe, et link eller et rør); den blev ladt urørt.</translation>
    </message>
    <message>
        <source>The journal cannot be written (%1): each card&apos;s lines go straight into the result file before the reader signals. Should the program end between that write and the signal, nothing tells a later start of it: that card, presented again, gets a second line.</source>
        <translation>Journalen kan ikke skrives (%1): hver briks linjer går direkte i resultatfilen, før læseren giver signal. Slutter programmet mellem den skrivning og signalet, får en senere start intet at vide om det: den brik får en linje mere, når den lægges på igen.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the journal failed (%2) and could not take back what went in, so a later start may write the card from there; its lines do not go into the result file as well. Present it again.</source>
        <translation>Læseren gav ikke signal for brik %1: journalen fejlede (%2) og kunne ikke tage det tilbage, der gik ind, så en senere start kan skrive brikken derfra; dens linjer går derfor ikke også i resultatfilen. Læg den på igen.</translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1; add it to the result file by hand.</source>
        <translation>1 linje fra en tidligere kørsel gendannet i %1; føj den til resultatfilen i hånden.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1; add them to the result file by hand.</source>
        <translation>
            <numerusform>%n linje fra en tidligere kørsel gendannet i %1; føj den til resultatfilen i hånden.</numerusform>
            <numerusform>%n linjer fra en tidligere kørsel gendannet i %1; føj dem til resultatfilen i hånden.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1.</source>
        <translation>1 linje fra en tidligere kørsel gendannet i %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1.</source>
        <translation>
            <numerusform>%n linje fra en tidligere kørsel gendannet i %1.</numerusform>
            <numerusform>%n linjer fra en tidligere kørsel gendannet i %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run was in its file already.</source>
        <translation>1 linje fra en tidligere kørsel var allerede i sin fil.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run were in their file already.</source>
        <translation>
            <numerusform>%n linje fra en tidligere kørsel var allerede i sin fil.</numerusform>
            <numerusform>%n linjer fra en tidligere kørsel var allerede i deres fil.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run could not be written anywhere; it stays in the journal for the next start.</source>
        <translation>1 linje fra en tidligere kørsel kunne ikke skrives nogen steder; den bliver i journalen til næste start.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run could not be written anywhere; they stay in the journal for the next start.</source>
        <translation>
            <numerusform>%n linje fra en tidligere kørsel kunne ikke skrives nogen steder; den bliver i journalen til næste start.</numerusform>
            <numerusform>%n linjer fra en tidligere kørsel kunne ikke skrives nogen steder; de bliver i journalen til næste start.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an ended run waits in its journal for %1; the next permanent reader writes it there.</source>
        <translation>1 linje fra en afsluttet kørsel venter i dens journal på %1; den næste løbende aflæsning skriver den dertil.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an ended run wait in its journal for %1; the next permanent reader writes them there.</source>
        <translation>
            <numerusform>%n linje fra en afsluttet kørsel venter i dens journal på %1; den næste løbende aflæsning skriver den dertil.</numerusform>
            <numerusform>%n linjer fra en afsluttet kørsel venter i dens journal på %1; den næste løbende aflæsning skriver dem dertil.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines of an earlier run were recovered into %1; add them to the result file by hand, unless that is done already.</source>
        <translation>Linjer fra en tidligere kørsel blev gendannet i %1; føj dem til resultatfilen i hånden, hvis det ikke allerede er gjort.</translation>
    </message>
    <message>
        <source>The journal %1 can only be read (its folder is read-only): its lines wait in it until it can be written.</source>
        <translation>Journalen %1 kan kun læses (dens mappe er skrivebeskyttet): dens linjer venter i den, til der kan skrives i den.</translation>
    </message>
</context>
<context>
    <name>MainWindowLayout</name>
    <message>
        <source>Format Card</source>
        <translation>Formatér brik</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Tæl op</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>Læs brik</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Læs</translation>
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
        <translation>Tømning</translation>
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
        <translation>Tænd</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Sluk</translation>
    </message>
    <message>
        <source>Result file</source>
        <translation>Resultatfil</translation>
    </message>
    <message>
        <source>Choose result file</source>
        <translation>Vælg resultatfil</translation>
    </message>
    <message>
        <source>SI reader format</source>
        <translation>SI-læserformat</translation>
    </message>
    <message>
        <source>QTX event centre format </source>
        <translation>QTX stævnecenterformat </translation>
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
        <translation>Der er endnu ikke valgt en resultatfil.</translation>
    </message>
    <message>
        <source>Result file: %1</source>
        <translation>Resultatfil: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the permanent reader are not yet in the result file.</source>
        <translation>
            <numerusform>%n linje fra den løbende aflæsning er endnu ikke i resultatfilen.</numerusform>
            <numerusform>%n linjer fra den løbende aflæsning er endnu ikke i resultatfilen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write them now, close without them, or keep the program open?</source>
        <translation>Skrive dem nu, lukke uden dem eller holde programmet åbent?</translation>
    </message>
    <message>
        <source>Write now</source>
        <translation>Skriv nu</translation>
    </message>
    <message>
        <source>Close without them</source>
        <translation>Luk uden dem</translation>
    </message>
    <message>
        <source>The lines could not be written to %1. The window stays open so that you can choose another result file.</source>
        <translation>Linjerne kunne ikke skrives til %1. Vinduet forbliver åbent, så du kan vælge en anden resultatfil.</translation>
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
        <translation>stationen</translation>
    </message>
    <message>
        <source>qtx-basic-cli permanent</source>
        <translation>qtx-basic-cli permanent</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>et andet program</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>bruger %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>%1 reads cards permanently</source>
        <translation>%1 aflæser brikker løbende</translation>
    </message>
    <message>
        <source>%1 reads cards into %2</source>
        <translation>%1 aflæser brikker til %2</translation>
    </message>
    <message>
        <source>Permanent reader: %1.</source>
        <translation>Løbende aflæsning: %1.</translation>
    </message>
    <message>
        <source>A permanent reader already runs: %1. A second one does not start, so that no card is read twice.</source>
        <translation>En løbende aflæsning kører allerede: %1. En anden starter ikke, så ingen brik aflæses to gange.</translation>
    </message>
    <message>
        <source>%1 kept the reader busy; the click was not carried out</source>
        <translation>%1 holdt læseren optaget; klikket blev ikke udført</translation>
    </message>
    <message>
        <source>No permanent reader starts: who reads cards permanently on this machine cannot be established, because %1.</source>
        <translation>Ingen løbende aflæsning starter: det kan ikke fastslås, hvem der aflæser brikker løbende på denne maskine, fordi %1.</translation>
    </message>
</context>
<context>
    <name>PermanentReaderPort</name>
    <message>
        <source>Start</source>
        <translation>Begynd</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Lines wait: another program holds the result file. Close it there.</source>
        <translation>Linjer venter: et andet program holder resultatfilen. Luk den der.</translation>
    </message>
    <message>
        <source>Lines wait: the result file cannot be opened. Check that its folder is there and that you may write in it.</source>
        <translation>Linjer venter: resultatfilen kan ikke åbnes. Kontrollér, at dens mappe findes, og at du må skrive i den.</translation>
    </message>
    <message>
        <source>Lines wait: the result file could not be written; the disk may be full.</source>
        <translation>Linjer venter: resultatfilen kunne ikke skrives; disken er måske fuld.</translation>
    </message>
    <message>
        <source>The reader did not signal card %1; its lines are kept. Present it again.</source>
        <translation>Læseren gav ikke signal for brik %1; dens linjer er gemt. Læg den på igen.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines wait for the result file.</source>
        <translation>Brik %1 lagt på igen: dens linjer venter på resultatfilen.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the recovery file %2.</source>
        <translation>Brik %1 lagt på igen: dens linjer er i redningsfilen %2.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the result file.</source>
        <translation>Brik %1 lagt på igen: dens linjer er i resultatfilen.</translation>
    </message>
    <message>
        <source>The lines that waited are in the result file now.</source>
        <translation>Linjerne, der ventede, er nu i resultatfilen.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Brug: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[tilvalg]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tilvalg:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenter:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Viser hjælp om kommandolinjens tilvalg.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Viser hjælp, også om Qt&apos;s egne tilvalg.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Viser versionen.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ukendt tilvalg &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Ukendte tilvalg: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Der mangler en værdi efter &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Uventet værdi efter &quot;%1&quot;.</translation>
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
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>ReaderTexts</name>
    <message>
        <source>Reader ready</source>
        <translation>Læseren er klar</translation>
    </message>
    <message>
        <source>No reader found</source>
        <translation>Ingen læser fundet</translation>
    </message>
    <message>
        <source>Reader found but cannot be opened</source>
        <translation>Læser fundet, men kan ikke åbnes</translation>
    </message>
    <message>
        <source>The reader is plugged in, but this user may not open it. Check that the access rule 70-qtx-reader.rules is installed, then log out and in again, or plug the reader in again. The user guide&apos;s section &quot;Access to the reader (Linux)&quot; tells more.</source>
        <translation>Læseren er tilsluttet, men denne bruger må ikke åbne den. Kontrollér, at adgangsreglen 70-qtx-reader.rules er installeret, log så ud og ind igen, eller sæt læseren i igen. Afsnittet &quot;Access to the reader (Linux)&quot; i brugervejledningen fortæller mere.</translation>
    </message>
    <message>
        <source>The reader is plugged in, but it could not be opened: another program, such as a tool that talks to the reader, has opened it for itself alone, or the reader was unplugged just then. Close that program; if that does not help, plug the reader in again.</source>
        <translation>Læseren er tilsluttet, men kunne ikke åbnes: et andet program, for eksempel et værktøj, der taler med læseren, har åbnet den for sig selv alene, eller læseren blev netop taget ud. Luk det program; hjælper det ikke, så sæt læseren i igen.</translation>
    </message>
</context>
<context>
    <name>ResultPath</name>
    <message>
        <source>%1 is a folder; the result file has to be a file. Add the file&apos;s name.</source>
        <translation>%1 er en mappe; resultatfilen skal være en fil. Tilføj filens navn.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket) and keeps no lines. Choose a file.</source>
        <translation>%1 er ikke en almindelig fil (en enhedsfil, et rør eller en socket) og gemmer ingen linjer. Vælg en fil.</translation>
    </message>
    <message>
        <source>%1 lies in %2, where the system shows its devices and its own state; it keeps no files. Choose a file on a disk.</source>
        <translation>%1 ligger i %2, hvor systemet viser sine enhedsfiler og sin egen tilstand; der gemmes ingen filer. Vælg en fil på en disk.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Exit codes:
</source>
        <translation>Afslutningskoder:
</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader</source>
        <translation>brugsfejl: intet blev sendt til læseren</translation>
    </message>
    <message>
        <source>no reader, or a reader that cannot be opened</source>
        <translation>ingen læser, eller en læser, der ikke kan åbnes</translation>
    </message>
    <message>
        <source>the reader stayed busy with another program</source>
        <translation>læseren forblev optaget af et andet program</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Viser denne hjælp.</translation>
    </message>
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
        <translation>Kør %1 --help for at se kommandoerne.</translation>
    </message>
    <message>
        <source>done: the reader signalled</source>
        <translation>udført: læseren gav signal</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost</source>
        <translation>ikke udført: ingen brik, brikken flyttet, en celle kunne ikke verificeres, forbindelsen til læseren tabt</translation>
    </message>
    <message>
        <source>The QTX desk reader from the command line.</source>
        <translation>QTX-bordlæseren fra kommandolinjen.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Kommandoen, der skal køres.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Ingen kommando angivet.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Ukendt kommando &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Formats the card on the reader as a blank card numbered NUMBER.</source>
        <translation>Formaterer brikken på læseren som en tom brik med nummeret NUMBER.</translation>
    </message>
    <message>
        <source>The card number, 0 to %1.</source>
        <translation>Briknummeret, 0 til %1.</translation>
    </message>
    <message>
        <source>format takes one card number, a whole number from 0 to %1.</source>
        <translation>format tager ét briknummer, et heltal fra 0 til %1.</translation>
    </message>
    <message>
        <source>The card number %1 is out of range: a card holds 0 to %2.</source>
        <translation>Briknummeret %1 er uden for området: en brik har 0 til %2.</translation>
    </message>
    <message>
        <source>The card was not formatted: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Brikken blev ikke formateret: ingen brik på læseren, eller den blev flyttet. Læg den fladt på læseren, og kør kommandoen igen.</translation>
    </message>
    <message>
        <source>A folder lies at the result file&apos;s place %1; the lines wait. Move it away.</source>
        <translation>En mappe ligger på resultatfilens plads %1; linjerne venter. Flyt den væk.</translation>
    </message>
    <message>
        <source>Something other than a file (a device, a pipe or a socket) lies at the result file&apos;s place %1; the lines wait. Put the file back.</source>
        <translation>Noget andet end en fil (en enhedsfil, et rør eller en socket) ligger på resultatfilens plads %1; linjerne venter. Læg filen tilbage.</translation>
    </message>
    <message>
        <source>The result file %1 lies on a file system that is mounted read-only; the lines wait. Mount it for writing.</source>
        <translation>Resultatfilen %1 ligger på et filsystem, der er monteret skrivebeskyttet; linjerne venter. Montér det skrivbart.</translation>
    </message>
    <message>
        <source>The result file %1 is held by another program (an office suite or another program that writes to it); its lines wait. Close it there.</source>
        <translation>Resultatfilen %1 holdes af et andet program (en kontorpakke eller et andet program, der skriver i den); dens linjer venter. Luk den der.</translation>
    </message>
    <message>
        <source>The folder %1 of the result file is missing; the lines wait. Create it.</source>
        <translation>Resultatfilens mappe %1 mangler; linjerne venter. Opret den.</translation>
    </message>
    <message>
        <source>The result file %1 has gone since the lines before went into it; the lines wait for it to come back. Put it back.</source>
        <translation>Resultatfilen %1 er forsvundet, siden de forrige linjer kom i den; linjerne venter på, at den kommer tilbage. Læg den tilbage.</translation>
    </message>
    <message>
        <source>No permission to write the result file %1; the lines wait. Let this user write it.</source>
        <translation>Ingen tilladelse til at skrive resultatfilen %1; linjerne venter. Lad denne bruger skrive den.</translation>
    </message>
    <message>
        <source>The result file %1 cannot be opened; another program may hold it. The lines wait.</source>
        <translation>Resultatfilen %1 kan ikke åbnes; et andet program holder den måske. Linjerne venter.</translation>
    </message>
    <message>
        <source>The result file %1 could not be written; the disk may be full. The lines wait. Make room on the disk.</source>
        <translation>Resultatfilen %1 kunne ikke skrives; disken er måske fuld. Linjerne venter. Frigør plads på disken.</translation>
    </message>
    <message>
        <source>The computer could not be kept awake and may go to sleep while the permanent reader runs; turn automatic sleep off in its power settings.</source>
        <translation>Computeren kunne ikke holdes vågen og kan gå i dvale, mens den løbende aflæsning kører; slå automatisk dvale fra i dens strømindstillinger.</translation>
    </message>
    <message>
        <source>Reads every card presented from now on once and appends its lines to FILE, until ended by a signal or Ctrl+C.</source>
        <translation>Aflæser fra nu af hver brik, der lægges på, én gang og føjer dens linjer til FILE, indtil et signal eller Ctrl+C afslutter.</translation>
    </message>
    <message>
        <source>event-centre (one line a card, the default) or si-reader (one line a punch).</source>
        <translation>event-centre (én linje pr. brik, standard) eller si-reader (én linje pr. stempling).</translation>
    </message>
    <message>
        <source>--format is event-centre or si-reader.</source>
        <translation>--format tager event-centre eller si-reader.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1; it is in %2. Add it to the result file by hand.</source>
        <translation>1 linje kunne ikke skrives til %1; den er i %2. Føj den til resultatfilen i hånden.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1; they are in %2. Add them to the result file by hand.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n linje kunne ikke skrives til %1; den er i %2. Føj den til resultatfilen i hånden.</numerusform>
            <numerusform>%n linjer kunne ikke skrives til %1; de er i %2. Føj dem til resultatfilen i hånden.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line could not be written to %1, nor to a recovery file; it stays in the journal, and the next start writes it.</source>
        <translation>1 linje kunne hverken skrives til %1 eller til en redningsfil; den bliver i journalen, og næste start skriver den.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1, nor to a recovery file; they stay in the journal, and the next start writes them.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n linje kunne hverken skrives til %1 eller til en redningsfil; den bliver i journalen, og næste start skriver den.</numerusform>
            <numerusform>%n linjer kunne hverken skrives til %1 eller til en redningsfil; de bliver i journalen, og næste start skriver dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>a setup card</source>
        <translation>en opsætningsbrik</translation>
    </message>
    <message>
        <source>a command card (switch on)</source>
        <translation>en kommandobrik (tænd)</translation>
    </message>
    <message>
        <source>a command card (switch off)</source>
        <translation>en kommandobrik (sluk)</translation>
    </message>
    <message>
        <source>a command card (battery check)</source>
        <translation>en kommandobrik (batteritjek)</translation>
    </message>
    <message>
        <source>a punch card</source>
        <translation>en løberbrik</translation>
    </message>
    <message>
        <source>Reads the card on the reader: a line Card TAB number, then one line a punch, label TAB time.</source>
        <translation>Aflæser brikken på læseren: en linje Card TAB nummer, derefter én linje pr. stempling, betegnelse TAB tid.</translation>
    </message>
    <message>
        <source>Prints one JSON object: {&quot;card&quot;: number, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</source>
        <translation>Udskriver ét JSON-objekt: {&quot;card&quot;: nummer, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</translation>
    </message>
    <message>
        <source>read takes no arguments besides --json.</source>
        <translation>read tager ingen argumenter ud over --json.</translation>
    </message>
    <message>
        <source>Card %1 is %2, not a punch card: it holds no punches. The reader did not signal.</source>
        <translation>Brik %1 er %2, ikke en løberbrik: den har ingen stemplinger. Læseren gav ikke signal.</translation>
    </message>
    <message>
        <source>The card could not be read: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Brikken kunne ikke aflæses: ingen brik på læseren, eller den blev flyttet. Læg den fladt på læseren, og kør kommandoen igen.</translation>
    </message>
    <message>
        <source>not done: no card, card moved, reader lost, or a setup or command card, which holds no punches</source>
        <translation>ikke udført: ingen brik, brikken flyttet, forbindelsen til læseren tabt, eller en opsætnings- eller kommandobrik, som ikke har stemplinger</translation>
    </message>
    <message>
        <source>The reader is busy with another program. Run the command again once that program is done.</source>
        <translation>Læseren er optaget af et andet program. Kør kommandoen igen, når det program er færdigt.</translation>
    </message>
    <message>
        <source>. Plug the reader in and run the command again.</source>
        <translation>. Sæt læseren i, og kør kommandoen igen.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a setup card, then counts down to the unit time; the reader signals at 0.</source>
        <translation>Gør brikken på læseren til en opsætningsbrik og tæller så ned til enhedens tid; læseren giver signal ved 0.</translation>
    </message>
    <message>
        <source>control NUMBER (0 to %1), clear, start or finish.</source>
        <translation>control NUMBER (0 til %1), clear, start eller finish.</translation>
    </message>
    <message>
        <source>setup takes control NUMBER, clear, start or finish.</source>
        <translation>setup tager control NUMBER, clear, start eller finish.</translation>
    </message>
    <message>
        <source>The control number is a whole number from 0 to %1.</source>
        <translation>Postnummeret er et heltal fra 0 til %1.</translation>
    </message>
    <message>
        <source>The setup card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Opsætningsbrikken blev ikke skrevet: ingen brik på læseren, eller den blev flyttet. Læg den fladt på læseren, og kør kommandoen igen.</translation>
    </message>
    <message>
        <source>The countdown was ended before 0; the reader did not signal. Run the command again to set the unit up.</source>
        <translation>Nedtællingen blev afbrudt før 0; læseren gav ikke signal. Kør kommandoen igen for at sætte enheden op.</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost, or the countdown ended before 0</source>
        <translation>ikke udført: ingen brik, brikken flyttet, en celle kunne ikke verificeres, forbindelsen til læseren tabt, eller nedtællingen sluttede før 0</translation>
    </message>
    <message>
        <source>. Plug the reader in; the permanent reader goes on looking for it.</source>
        <translation>. Sæt læseren i; den løbende aflæsning bliver ved med at lede efter den.</translation>
    </message>
    <message>
        <source> The permanent reader goes on trying.</source>
        <translation> Den løbende aflæsning bliver ved med at prøve.</translation>
    </message>
    <message>
        <source>Reader ready again; the permanent reader reads on.</source>
        <translation>Læseren er klar igen; den løbende aflæsning læser videre.</translation>
    </message>
    <message>
        <source>The reader is free again after %1 s; the permanent reader reads on.</source>
        <translation>Læseren er ledig igen efter %1 s; den løbende aflæsning læser videre.</translation>
    </message>
    <message>
        <source>The reader is held by another program%1; the permanent reader keeps trying until it is free.</source>
        <translation>Læseren holdes af et andet program%1; den løbende aflæsning prøver, indtil den er ledig.</translation>
    </message>
    <message>
        <source>The reader has been held by another program%1 for %2 s; the permanent reader keeps trying.</source>
        <translation>Læseren har været holdt af et andet program%1 i %2 s; den løbende aflæsning bliver ved med at prøve.</translation>
    </message>
    <message>
        <source>process %1</source>
        <comment>the program that holds the reader</comment>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>Tells whether the reader is ready.</source>
        <translation>Fortæller, om læseren er klar.</translation>
    </message>
    <message>
        <source>status takes no arguments.</source>
        <translation>status tager ingen argumenter.</translation>
    </message>
    <message>
        <source>the reader is ready</source>
        <translation>læseren er klar</translation>
    </message>
    <message>
        <source>Makes the card on the reader a command card: units switch on or off, or check their battery.</source>
        <translation>Gør brikken på læseren til en kommandobrik: enhederne tænder eller slukker eller tjekker deres batteri.</translation>
    </message>
    <message>
        <source>on, off or battery.</source>
        <translation>on, off eller battery.</translation>
    </message>
    <message>
        <source>command takes on, off or battery.</source>
        <translation>command tager on, off eller battery.</translation>
    </message>
    <message>
        <source>The command card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Kommandobrikken blev ikke skrevet: ingen brik på læseren, eller den blev flyttet. Læg den fladt på læseren, og kør kommandoen igen.</translation>
    </message>
    <message>
        <source>No permanent reader starts: this user has no home folder and XDG_DATA_HOME is not set, so the journal of signalled cards would have no place where the next start finds it.</source>
        <translation>Ingen løbende aflæsning starter: denne bruger har ingen hjemmemappe, og XDG_DATA_HOME er ikke sat, så journalen over brikker med signal ville ikke have et sted, hvor næste start finder den.</translation>
    </message>
    <message>
        <source>done: the reader signalled (permanent: every card&apos;s lines are in the result file)</source>
        <translation>udført: læseren gav signal (permanent: hver briks linjer er i resultatfilen)</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost
     (read: a setup or command card; permanent: some lines are in a recovery file)</source>
        <translation>ikke udført: ingen brik, brikken flyttet, en celle kunne ikke verificeres, forbindelsen til læseren tabt
     (read: en opsætnings- eller kommandobrik; permanent: nogle linjer er i en redningsfil)</translation>
    </message>
    <message>
        <source>some lines are in no file yet: they wait in the journal for the next start</source>
        <translation>nogle linjer er endnu ikke i nogen fil: de venter i journalen på næste start</translation>
    </message>
    <message>
        <source>some cards were not signalled and their lines are in no file: present them again</source>
        <translation>nogle brikker fik ikke signal, og deres linjer er ikke i nogen fil: læg dem på igen</translation>
    </message>
    <message>
        <source>Permanent reading could be taken now; the station reads cards.</source>
        <translation>Den løbende aflæsning kunne tages nu; stationen læser brikker.</translation>
    </message>
    <message>
        <source>The station tries again every %1 s, and says this again every minute while it lasts.</source>
        <translation>Stationen prøver igen hvert %1. sekund og siger det igen hvert minut, så længe det varer.</translation>
    </message>
    <message>
        <source>its lines wait in the journal for the result file.</source>
        <translation>dens linjer venter i journalen på resultatfilen.</translation>
    </message>
    <message>
        <source>its lines are in the recovery file %1: add them to the result file by hand.</source>
        <translation>dens linjer er i redningsfilen %1: føj dem til resultatfilen i hånden.</translation>
    </message>
    <message>
        <source>its lines are in the result file %1.</source>
        <translation>dens linjer er i resultatfilen %1.</translation>
    </message>
    <message>
        <source>Card %1 was presented again and signalled, with no second line; %2</source>
        <translation>Brik %1 blev lagt på igen og fik signal, uden en linje mere; %2</translation>
    </message>
    <message>
        <source>Card %1 was presented again but not signalled: present it once more. No second line; %2</source>
        <translation>Brik %1 blev lagt på igen, men fik ikke signal: læg den på en gang til. Ingen linje mere; %2</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the reader went away or did not take the signal. Its lines are kept; present it again as the next card, and it is signalled without a second line.</source>
        <translation>Læseren gav ikke signal for brik %1: læseren forsvandt eller tog ikke imod signalet. Dens linjer er gemt; læg den på igen som næste brik, så får den signal uden en linje mere.</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file</source>
        <translation>hver briks linjer er i resultatfilen</translation>
    </message>
    <message>
        <source>some lines are in a recovery file, named on standard error</source>
        <translation>nogle linjer er i en redningsfil, som nævnes på standardfejl</translation>
    </message>
    <message>
        <source>another permanent reader runs on this computer, or who reads permanently cannot be established</source>
        <translation>en anden løbende aflæsning kører på denne computer, eller det kan ikke fastslås, hvem der aflæser løbende</translation>
    </message>
    <message>
        <source>Card %1 was never signalled; its lines are kept. Presented again as the next card to a permanent reader, it is signalled without a second line.</source>
        <translation>Brik %1 fik aldrig signal; dens linjer er gemt. Lagt på igen som næste brik ved en løbende aflæsning får den signal uden en linje mere.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were never signalled: %1. Their lines are kept; presented again as the next card to a permanent reader, each is signalled without a second line.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n brik fik aldrig signal: %1. Dens linjer er gemt; lagt på igen som næste brik ved en løbende aflæsning får den signal uden en linje mere.</numerusform>
            <numerusform>%n brikker fik aldrig signal: %1. Deres linjer er gemt; lagt på igen som næste brik ved en løbende aflæsning får hver af dem signal uden en linje mere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 was not signalled and its lines are in no file: present it again to a permanent reader.</source>
        <translation>Brik %1 fik ikke signal, og dens linjer er ikke i nogen fil: læg den på igen ved en løbende aflæsning.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were not signalled and their lines are in no file: %1. Present them again to a permanent reader.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n brik fik ikke signal, og dens linjer er ikke i nogen fil: %1. Læg den på igen ved en løbende aflæsning.</numerusform>
            <numerusform>%n brikker fik ikke signal, og deres linjer er ikke i nogen fil: %1. Læg dem på igen ved en løbende aflæsning.</numerusform>
        </translation>
    </message>
    <message>
        <source>done, but standard output could not be written
     (read: the card was read and signalled, its text not printed)</source>
        <translation>udført, men standardoutput kunne ikke skrives
     (read: brikken blev aflæst og læseren gav signal, dens tekst blev ikke udskrevet)</translation>
    </message>
    <message>
        <source>1 message could not be written to standard error, which was not read; it was left out.</source>
        <translation>1 meddelelse kunne ikke skrives til standardfejl, som ingen læste; den blev udeladt.</translation>
    </message>
    <message numerus="yes">
        <source>%n messages could not be written to standard error, which was not read; they were left out.</source>
        <comment>messages left out</comment>
        <translation>
            <numerusform>%n meddelelse kunne ikke skrives til standardfejl, som ingen læste; den blev udeladt.</numerusform>
            <numerusform>%n meddelelser kunne ikke skrives til standardfejl, som ingen læste; de blev udeladt.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row could not be printed on standard output, which was not read; it was left out. Its card was read as ever.</source>
        <translation>1 linje kunne ikke udskrives på standardoutput, som ingen læste; den blev udeladt. Dens brik blev aflæst som altid.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows could not be printed on standard output, which was not read; they were left out. Their cards were read as ever.</source>
        <comment>rows left out</comment>
        <translation>
            <numerusform>%n linje kunne ikke udskrives på standardoutput, som ingen læste; den blev udeladt. Dens brik blev aflæst som altid.</numerusform>
            <numerusform>%n linjer kunne ikke udskrives på standardoutput, som ingen læste; de blev udeladt. Deres brikker blev aflæst som altid.</numerusform>
        </translation>
    </message>
    <message>
        <source>Standard output cannot be written (%1); the rows are not printed from now on. The cards are read as ever.</source>
        <translation>Standardoutput kan ikke skrives (%1); linjerne udskrives ikke længere. Brikkerne aflæses som altid.</translation>
    </message>
    <message>
        <source>the program was made to end before it was read</source>
        <translation>programmet blev afsluttet, før det blev læst</translation>
    </message>
    <message>
        <source>Standard output could not be written (%1); what the command printed is lost.</source>
        <translation>Standardoutput kunne ikke skrives (%1); det, kommandoen udskrev, er tabt.</translation>
    </message>
    <message>
        <source>the card was read and the reader signalled, but its text could not be printed</source>
        <translation>brikken blev aflæst og læseren gav signal, men dens tekst kunne ikke udskrives</translation>
    </message>
    <message>
        <source>Card %1 was read and the reader signalled, but its text could not be printed: standard output could not be written (%2). Read the card again.</source>
        <translation>Brik %1 blev aflæst og læseren gav signal, men dens tekst kunne ikke udskrives: standardoutput kunne ikke skrives (%2). Aflæs brikken igen.</translation>
    </message>
    <message>
        <source>done, but standard output could not be written</source>
        <translation>udført, men standardoutput kunne ikke skrives</translation>
    </message>
    <message>
        <source>the reader is ready, but standard output could not be written</source>
        <translation>læseren er klar, men standardoutput kunne ikke skrives</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file, but standard output could not be written</source>
        <translation>hver briks linjer er i resultatfilen, men standardoutput kunne ikke skrives</translation>
    </message>
    <message>
        <source>database init CONNINFO: makes the table qtx_readout that the stations write into, for the event&apos;s administrator; what is there already stays.</source>
        <translation>database init CONNINFO: opretter tabellen qtx_readout, som stationerne skriver i, til løbets administrator; det, der allerede findes, bliver.</translation>
    </message>
    <message>
        <source>What to do: init.</source>
        <translation>Hvad der skal gøres: init.</translation>
    </message>
    <message>
        <source>The database: a libpq connection string or URI, without a password.</source>
        <translation>Databasen: en libpq-forbindelsesstreng eller URI, uden adgangskode.</translation>
    </message>
    <message>
        <source>the table is there, of this version</source>
        <translation>tabellen findes, i denne version</translation>
    </message>
    <message>
        <source>the database could not be reached or refused the table</source>
        <translation>databasen kunne ikke nås eller afviste tabellen</translation>
    </message>
    <message>
        <source>usage error, a connection string that cannot be read or holds a password, or a table of another schema version</source>
        <translation>brugsfejl, en forbindelsesstreng, der ikke kan læses eller indeholder en adgangskode, eller en tabel med en anden skemaversion</translation>
    </message>
    <message>
        <source>database takes init and a connection string.</source>
        <translation>database tager init og en forbindelsesstreng.</translation>
    </message>
    <message>
        <source>The table could not be made: %1</source>
        <translation>Tabellen kunne ikke oprettes: %1</translation>
    </message>
    <message>
        <source>The table qtx_readout is ready (schema version %1).</source>
        <translation>Tabellen qtx_readout er klar (skemaversion %1).</translation>
    </message>
    <message>
        <source>1 row waits for the database since %1: %2. It stays in the journal and goes as soon as the database takes it.</source>
        <translation>1 række venter på databasen siden %1: %2. Den bliver i journalen og går, så snart databasen tager imod den.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait for the database since %1: %2. They stay in the journal and go as soon as the database takes them.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n række venter på databasen siden %1: %2. Den bliver i journalen og går, så snart databasen tager imod den.</numerusform>
            <numerusform>%n rækker venter på databasen siden %1: %2. De bliver i journalen og går, så snart databasen tager imod dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every row that waited is in the database now.</source>
        <translation>Hver række, der ventede, er nu i databasen.</translation>
    </message>
    <message>
        <source>The database holds record %1 of this station (card %2 here) with other content already: the row stays in the journal and is not sent again in this run. Was the data folder restored from a backup?</source>
        <translation>Databasen har allerede post %1 fra denne station (her brik %2) med andet indhold: rækken bliver i journalen og sendes ikke igen i denne kørsel. Blev datamappen hentet tilbage fra en sikkerhedskopi?</translation>
    </message>
    <message>
        <source>The result file; none with --database alone.</source>
        <translation>Resultatfilen; ingen med kun --database.</translation>
    </message>
    <message>
        <source>Also writes every card, exactly once, into the table qtx_readout of this PostgreSQL database: a libpq connection string or URI, without a password (that goes in ~/.pgpass, PGPASSFILE or a pg_service file).</source>
        <translation>Skriver også hver brik præcis én gang i tabellen qtx_readout i denne PostgreSQL-database: en libpq-forbindelsesstreng eller URI, uden adgangskode (den hører hjemme i ~/.pgpass, PGPASSFILE eller en pg_service-fil).</translation>
    </message>
    <message>
        <source>The station&apos;s name in the database&apos;s rows, unique among the event&apos;s stations (default: the computer&apos;s name).</source>
        <translation>Stationens navn i databasens rækker, entydigt blandt løbets stationer (standard: computerens navn).</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader; also a connection string that cannot be read or holds a password, and a table of another schema version</source>
        <translation>brugsfejl: intet blev sendt til læseren; også en forbindelsesstreng, der ikke kan læses eller indeholder en adgangskode, og en tabel med en anden skemaversion</translation>
    </message>
    <message>
        <source>some lines are in no file yet, or some rows not in the database yet: they wait in the journal for the next start</source>
        <translation>nogle linjer er endnu ikke i nogen fil, eller nogle rækker er endnu ikke i databasen: de venter i journalen på næste start</translation>
    </message>
    <message>
        <source>permanent takes one result file, a database (--database CONNINFO), or both.</source>
        <translation>permanent tager én resultatfil, en database (--database CONNINFO) eller begge.</translation>
    </message>
    <message>
        <source>--station needs a name.</source>
        <translation>--station kræver et navn.</translation>
    </message>
    <message>
        <source>--station names the station in a database: give --database as well.</source>
        <translation>--station navngiver stationen i en database: angiv også --database.</translation>
    </message>
    <message>
        <source>The station&apos;s record numbers cannot be kept: %1. No card is read.</source>
        <translation>Stationens postnumre kan ikke holdes: %1. Ingen brik læses.</translation>
    </message>
    <message>
        <source>The database&apos;s table is of another version: %1. The rows stay in the journal.</source>
        <translation>Databasens tabel har en anden version: %1. Rækkerne bliver i journalen.</translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database; the next start of permanent --database sends it.</source>
        <translation>1 række venter i journalen på databasen; næste start af permanent --database sender den.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database; the next start of permanent --database sends them.</source>
        <comment>rows left when permanent ends</comment>
        <translation>
            <numerusform>%n række venter i journalen på databasen; næste start af permanent --database sender den.</numerusform>
            <numerusform>%n rækker venter i journalen på databasen; næste start af permanent --database sender dem.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database, read at %1; permanent --database sends it and says why it waits.</source>
        <translation>1 række venter i journalen på databasen, læst %1; permanent --database sender den og siger, hvorfor den venter.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database, the oldest read at %1; permanent --database sends them and says why they wait.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n række venter i journalen på databasen, læst %1; permanent --database sender den og siger, hvorfor den venter.</numerusform>
            <numerusform>%n rækker venter i journalen på databasen, den ældste læst %1; permanent --database sender dem og siger, hvorfor de venter.</numerusform>
        </translation>
    </message>
    <message>
        <source>The station last said why they wait: %1</source>
        <translation>Stationens seneste besked om, hvorfor de venter: %1</translation>
    </message>
</context>
<context>
    <name>qtx::ReaderStatusLine</name>
    <message>
        <source>Reader status</source>
        <translation>Læserens status</translation>
    </message>
    <message>
        <source>Reader lock unusable</source>
        <translation>Læserens lås kan ikke bruges</translation>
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
        <translation>Kopiér</translation>
    </message>
</context>
</TS>
