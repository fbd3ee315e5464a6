<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
  The operator's texts of qtx-basic in German (de).
  Written by hand, without a native speaker. If this is your language, please
  review it: the words should be those the timing software of your clubs uses
  (card, control, punch, readout, start, finish). docs/translating.md says how.
-->
<TS version="2.1" language="de">
<context>
    <name>JournalTexts</name>
    <message>
        <source>The journal can be written again.</source>
        <translation>Das Journal kann wieder geschrieben werden.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: neither the journal (%2) nor the result file takes its lines. Present it again once one of them can.</source>
        <translation>Für Chip %1 gab das Lesegerät kein Signal: Weder das Journal (%2) noch die Ergebnisdatei nimmt seine Zeilen auf. Legen Sie ihn erneut auf, sobald eines von beiden es kann.</translation>
    </message>
    <message>
        <source>The lines are in the result file, but the journal could not be emptied (%1); it is tried again. A later start writes none of them twice.</source>
        <translation>Die Zeilen stehen in der Ergebnisdatei, aber das Journal konnte nicht geleert werden (%1); es wird erneut versucht. Ein späterer Start schreibt keine davon doppelt.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was kept as it is.</source>
        <translation>Ein Journal eines früheren Laufs war beschädigt; seine lesbaren Zeilen wurden wiederhergestellt, und es blieb unverändert erhalten.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was moved to %1.</source>
        <translation>Ein Journal eines früheren Laufs war beschädigt; seine lesbaren Zeilen wurden wiederhergestellt, und es wurde nach %1 verschoben.</translation>
    </message>
    <message>
        <source>%1 is named as a journal but is not a file that can be read (a folder, a link or a pipe); it was left alone.</source>
        <translation>%1 trägt den Namen eines Journals, ist aber keine lesbare Datei (ein Ordner, ein Link oder eine Pipe); es wurde nicht angetastet.</translation>
    </message>
    <message>
        <source>The journal cannot be written (%1): each card&apos;s lines go straight into the result file before the reader signals. Should the program end between that write and the signal, nothing tells a later start of it: that card, presented again, gets a second line.</source>
        <translation>Das Journal kann nicht geschrieben werden (%1): Die Zeilen jedes Chips gehen direkt in die Ergebnisdatei, bevor das Lesegerät das Signal gibt. Endet das Programm zwischen diesem Schreiben und dem Signal, erfährt ein späterer Start nichts davon: Dieser Chip erhält, erneut aufgelegt, eine zweite Zeile.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the journal failed (%2) and could not take back what went in, so a later start may write the card from there; its lines do not go into the result file as well. Present it again.</source>
        <translation>Für Chip %1 gab das Lesegerät kein Signal: Das Journal schlug fehl (%2) und konnte nicht zurücknehmen, was hineinging, sodass ein späterer Start den Chip von dort schreiben kann; seine Zeilen gehen daher nicht auch in die Ergebnisdatei. Legen Sie ihn erneut auf.</translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1; add it to the result file by hand.</source>
        <translation>1 Zeile eines früheren Laufs in %1 wiederhergestellt; fügen Sie sie von Hand der Ergebnisdatei hinzu.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1; add them to the result file by hand.</source>
        <translation>
            <numerusform>%n Zeile eines früheren Laufs in %1 wiederhergestellt; fügen Sie sie von Hand der Ergebnisdatei hinzu.</numerusform>
            <numerusform>%n Zeilen eines früheren Laufs in %1 wiederhergestellt; fügen Sie sie von Hand der Ergebnisdatei hinzu.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1.</source>
        <translation>1 Zeile eines früheren Laufs in %1 wiederhergestellt.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1.</source>
        <translation>
            <numerusform>%n Zeile eines früheren Laufs in %1 wiederhergestellt.</numerusform>
            <numerusform>%n Zeilen eines früheren Laufs in %1 wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run was in its file already.</source>
        <translation>1 Zeile eines früheren Laufs stand bereits in ihrer Datei.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run were in their file already.</source>
        <translation>
            <numerusform>%n Zeile eines früheren Laufs stand bereits in ihrer Datei.</numerusform>
            <numerusform>%n Zeilen eines früheren Laufs standen bereits in ihrer Datei.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run could not be written anywhere; it stays in the journal for the next start.</source>
        <translation>1 Zeile eines früheren Laufs konnte nirgends geschrieben werden; sie bleibt für den nächsten Start im Journal.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run could not be written anywhere; they stay in the journal for the next start.</source>
        <translation>
            <numerusform>%n Zeile eines früheren Laufs konnte nirgends geschrieben werden; sie bleibt für den nächsten Start im Journal.</numerusform>
            <numerusform>%n Zeilen eines früheren Laufs konnten nirgends geschrieben werden; sie bleiben für den nächsten Start im Journal.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an ended run waits in its journal for %1; the next permanent reader writes it there.</source>
        <translation>1 Zeile eines beendeten Laufs wartet in dessen Journal auf %1; das nächste Dauerauslesen schreibt sie dorthin.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an ended run wait in its journal for %1; the next permanent reader writes them there.</source>
        <translation>
            <numerusform>%n Zeile eines beendeten Laufs wartet in dessen Journal auf %1; das nächste Dauerauslesen schreibt sie dorthin.</numerusform>
            <numerusform>%n Zeilen eines beendeten Laufs warten in dessen Journal auf %1; das nächste Dauerauslesen schreibt sie dorthin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines of an earlier run were recovered into %1; add them to the result file by hand, unless that is done already.</source>
        <translation>Zeilen eines früheren Laufs wurden in %1 wiederhergestellt; fügen Sie sie von Hand der Ergebnisdatei hinzu, falls das noch nicht geschehen ist.</translation>
    </message>
    <message>
        <source>The journal %1 can only be read (its folder is read-only): its lines wait in it until it can be written.</source>
        <translation>Das Journal %1 kann nur gelesen werden (sein Ordner ist schreibgeschützt): Seine Zeilen warten darin, bis es geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>MainWindowLayout</name>
    <message>
        <source>Format Card</source>
        <translation>Chip formatieren</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Hochzählen</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>Chip auslesen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Posten</translation>
    </message>
    <message>
        <source>Control number</source>
        <translation>Postennummer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>BatChk</source>
        <translation>Batt.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Result file</source>
        <translation>Ergebnisdatei</translation>
    </message>
    <message>
        <source>Choose result file</source>
        <translation>Ergebnisdatei wählen</translation>
    </message>
    <message>
        <source>SI reader format</source>
        <translation>SI-Leser-Format</translation>
    </message>
    <message>
        <source>QTX event centre format </source>
        <translation>QTX-Eventcenter-Format </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>PendingLinesQuestion</name>
    <message>
        <source>No result file is chosen yet.</source>
        <translation>Es ist noch keine Ergebnisdatei gewählt.</translation>
    </message>
    <message>
        <source>Result file: %1</source>
        <translation>Ergebnisdatei: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the permanent reader are not yet in the result file.</source>
        <translation>
            <numerusform>%n Zeile des Dauerauslesens ist noch nicht in der Ergebnisdatei.</numerusform>
            <numerusform>%n Zeilen des Dauerauslesens sind noch nicht in der Ergebnisdatei.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write them now, close without them, or keep the program open?</source>
        <translation>Jetzt schreiben, ohne sie schließen oder das Programm offen lassen?</translation>
    </message>
    <message>
        <source>Write now</source>
        <translation>Jetzt schreiben</translation>
    </message>
    <message>
        <source>Close without them</source>
        <translation>Ohne sie schließen</translation>
    </message>
    <message>
        <source>The lines could not be written to %1. The window stays open so that you can choose another result file.</source>
        <translation>Die Zeilen konnten nicht in %1 geschrieben werden. Das Fenster bleibt offen, damit Sie eine andere Ergebnisdatei wählen können.</translation>
    </message>
    <message>
        <source>the result file</source>
        <translation>die Ergebnisdatei</translation>
    </message>
</context>
<context>
    <name>PermanentOwnerTexts</name>
    <message>
        <source>the window of qtx-basic</source>
        <translation>das Fenster von qtx-basic</translation>
    </message>
    <message>
        <source>the station</source>
        <translation>die Station</translation>
    </message>
    <message>
        <source>qtx-basic-cli permanent</source>
        <translation>qtx-basic-cli permanent</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>%1 reads cards permanently</source>
        <translation>%1 liest dauerhaft Chips aus</translation>
    </message>
    <message>
        <source>%1 reads cards into %2</source>
        <translation>%1 liest Chips in %2 aus</translation>
    </message>
    <message>
        <source>Permanent reader: %1.</source>
        <translation>Dauerauslesen: %1.</translation>
    </message>
    <message>
        <source>A permanent reader already runs: %1. A second one does not start, so that no card is read twice.</source>
        <translation>Es läuft bereits ein Dauerauslesen: %1. Ein zweites startet nicht, damit kein Chip doppelt gelesen wird.</translation>
    </message>
    <message>
        <source>%1 kept the reader busy; the click was not carried out</source>
        <translation>%1 hielt das Lesegerät belegt; der Klick wurde nicht ausgeführt</translation>
    </message>
    <message>
        <source>No permanent reader starts: who reads cards permanently on this machine cannot be established, because %1.</source>
        <translation>Kein Dauerauslesen startet: Wer auf diesem Rechner dauerhaft Chips liest, lässt sich nicht feststellen, weil %1.</translation>
    </message>
</context>
<context>
    <name>PermanentReaderPort</name>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Lines wait: another program holds the result file. Close it there.</source>
        <translation>Zeilen warten: Ein anderes Programm hält die Ergebnisdatei. Schließen Sie sie dort.</translation>
    </message>
    <message>
        <source>Lines wait: the result file cannot be opened. Check that its folder is there and that you may write in it.</source>
        <translation>Zeilen warten: Die Ergebnisdatei kann nicht geöffnet werden. Prüfen Sie, ob ihr Ordner da ist und ob Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <source>Lines wait: the result file could not be written; the disk may be full.</source>
        <translation>Zeilen warten: Die Ergebnisdatei konnte nicht geschrieben werden; der Datenträger ist vielleicht voll.</translation>
    </message>
    <message>
        <source>The reader did not signal card %1; its lines are kept. Present it again.</source>
        <translation>Das Lesegerät hat für Chip %1 kein Signal gegeben; seine Zeilen sind aufbewahrt. Legen Sie ihn erneut auf.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines wait for the result file.</source>
        <translation>Chip %1 erneut aufgelegt: Seine Zeilen warten auf die Ergebnisdatei.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the recovery file %2.</source>
        <translation>Chip %1 erneut aufgelegt: Seine Zeilen stehen in der Rettungsdatei %2.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the result file.</source>
        <translation>Chip %1 erneut aufgelegt: Seine Zeilen stehen in der Ergebnisdatei.</translation>
    </message>
    <message>
        <source>The lines that waited are in the result file now.</source>
        <translation>Die wartenden Zeilen stehen jetzt in der Ergebnisdatei.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach „%1“ fehlt der Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReaderTexts</name>
    <message>
        <source>Reader ready</source>
        <translation>Lesegerät bereit</translation>
    </message>
    <message>
        <source>No reader found</source>
        <translation>Kein Lesegerät gefunden</translation>
    </message>
    <message>
        <source>Reader found but cannot be opened</source>
        <translation>Lesegerät gefunden, lässt sich aber nicht öffnen</translation>
    </message>
    <message>
        <source>The reader is plugged in, but it could not be opened: another program, such as a tool that talks to the reader, has opened it for itself alone, or the reader was unplugged just then. Close that program; if that does not help, plug the reader in again.</source>
        <translation>Das Lesegerät ist angeschlossen, konnte aber nicht geöffnet werden: Ein anderes Programm, etwa ein Werkzeug für das Lesegerät, hat es für sich allein geöffnet, oder das Lesegerät wurde gerade abgezogen. Schließen Sie dieses Programm; hilft das nicht, stecken Sie das Lesegerät neu ein.</translation>
    </message>
    <message>
        <source>The reader is plugged in, but this user may not open it. Check that the access rule 70-qtx-reader.rules is installed, then log out and in again, or plug the reader in again. The user guide&apos;s section &quot;Access to the reader (Linux)&quot; tells more.</source>
        <translation>Das Lesegerät ist angeschlossen, aber dieser Benutzer darf es nicht öffnen. Prüfen Sie, ob die Zugriffsregel 70-qtx-reader.rules installiert ist, melden Sie sich dann ab und wieder an oder stecken Sie das Lesegerät neu ein. Mehr dazu steht im Abschnitt „Access to the reader (Linux)“ des Benutzerhandbuchs.</translation>
    </message>
</context>
<context>
    <name>ResultPath</name>
    <message>
        <source>%1 is a folder; the result file has to be a file. Add the file&apos;s name.</source>
        <translation>%1 ist ein Ordner; die Ergebnisdatei muss eine Datei sein. Fügen Sie den Dateinamen an.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket) and keeps no lines. Choose a file.</source>
        <translation>%1 ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket) und behält keine Zeilen. Wählen Sie eine Datei.</translation>
    </message>
    <message>
        <source>%1 lies in %2, where the system shows its devices and its own state; it keeps no files. Choose a file on a disk.</source>
        <translation>%1 liegt in %2, wo das System seine Geräte und seinen eigenen Zustand zeigt; dort bleiben keine Dateien. Wählen Sie eine Datei auf einem Datenträger.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>
Commands:
</source>
        <translation>
Befehle:
</translation>
    </message>
    <message>
        <source>Run %1 --help for the commands.</source>
        <translation>Die Befehle zeigt %1 --help.</translation>
    </message>
    <message>
        <source>The QTX desk reader from the command line.</source>
        <translation>Das QTX-Tischlesegerät von der Kommandozeile.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Der auszuführende Befehl.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Unbekannter Befehl „%1“.</translation>
    </message>
    <message>
        <source>Formats the card on the reader as a blank card numbered NUMBER.</source>
        <translation>Formatiert den Chip auf dem Lesegerät als leeren Chip mit der Nummer NUMBER.</translation>
    </message>
    <message>
        <source>The card number, 0 to %1.</source>
        <translation>Die Chipnummer, 0 bis %1.</translation>
    </message>
    <message>
        <source>format takes one card number, a whole number from 0 to %1.</source>
        <translation>format erwartet eine Chipnummer, eine ganze Zahl von 0 bis %1.</translation>
    </message>
    <message>
        <source>The card was not formatted: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Der Chip wurde nicht formatiert: kein Chip auf dem Lesegerät, oder er wurde bewegt. Legen Sie ihn flach auf das Lesegerät und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>The folder %1 of the result file is missing; the lines wait. Create it.</source>
        <translation>Der Ordner %1 der Ergebnisdatei fehlt; die Zeilen warten. Legen Sie ihn an.</translation>
    </message>
    <message>
        <source>No permission to write the result file %1; the lines wait. Let this user write it.</source>
        <translation>Keine Berechtigung, die Ergebnisdatei %1 zu schreiben; die Zeilen warten. Erlauben Sie diesem Benutzer das Schreiben.</translation>
    </message>
    <message>
        <source>The result file %1 cannot be opened; another program may hold it. The lines wait.</source>
        <translation>Die Ergebnisdatei %1 lässt sich nicht öffnen; vielleicht hält ein anderes Programm sie. Die Zeilen warten.</translation>
    </message>
    <message>
        <source>The result file %1 could not be written; the disk may be full. The lines wait. Make room on the disk.</source>
        <translation>Die Ergebnisdatei %1 konnte nicht geschrieben werden; der Datenträger ist vielleicht voll. Die Zeilen warten. Schaffen Sie Platz auf dem Datenträger.</translation>
    </message>
    <message>
        <source>The computer could not be kept awake and may go to sleep while the permanent reader runs; turn automatic sleep off in its power settings.</source>
        <translation>Der Computer konnte nicht wach gehalten werden und kann während des Dauerauslesens in den Ruhezustand gehen; schalten Sie den automatischen Ruhezustand in seinen Energieeinstellungen aus.</translation>
    </message>
    <message>
        <source>Reads every card presented from now on once and appends its lines to FILE, until ended by a signal or Ctrl+C.</source>
        <translation>Liest ab jetzt jeden aufgelegten Chip einmal aus und hängt seine Zeilen an FILE an, bis ein Signal oder Strg+C es beendet.</translation>
    </message>
    <message>
        <source>read takes no arguments besides --json.</source>
        <translation>read erwartet außer --json keine Argumente.</translation>
    </message>
    <message>
        <source>The card could not be read: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Der Chip konnte nicht ausgelesen werden: kein Chip auf dem Lesegerät, oder er wurde bewegt. Legen Sie ihn flach auf das Lesegerät und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>The reader is busy with another program. Run the command again once that program is done.</source>
        <translation>Das Lesegerät ist mit einem anderen Programm beschäftigt. Führen Sie den Befehl erneut aus, wenn dieses Programm fertig ist.</translation>
    </message>
    <message>
        <source>. Plug the reader in and run the command again.</source>
        <translation>. Schließen Sie das Lesegerät an und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a setup card, then counts down to the unit time; the reader signals at 0.</source>
        <translation>Macht den Chip auf dem Lesegerät zum Einstellchip und zählt dann bis zur Zeit der Einheit herunter; bei 0 gibt das Lesegerät das Signal.</translation>
    </message>
    <message>
        <source>control NUMBER (0 to %1), clear, start or finish.</source>
        <translation>control NUMBER (0 bis %1), clear, start oder finish.</translation>
    </message>
    <message>
        <source>setup takes control NUMBER, clear, start or finish.</source>
        <translation>setup erwartet control NUMBER, clear, start oder finish.</translation>
    </message>
    <message>
        <source>The control number is a whole number from 0 to %1.</source>
        <translation>Die Postennummer ist eine ganze Zahl von 0 bis %1.</translation>
    </message>
    <message>
        <source>The setup card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Der Einstellchip wurde nicht geschrieben: kein Chip auf dem Lesegerät, oder er wurde bewegt. Legen Sie ihn flach auf das Lesegerät und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>Tells whether the reader is ready.</source>
        <translation>Sagt, ob das Lesegerät bereit ist.</translation>
    </message>
    <message>
        <source>status takes no arguments.</source>
        <translation>status erwartet keine Argumente.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a command card: units switch on or off, or check their battery.</source>
        <translation>Macht den Chip auf dem Lesegerät zum Befehlschip: Einheiten schalten sich ein oder aus oder prüfen ihre Batterie.</translation>
    </message>
    <message>
        <source>on, off or battery.</source>
        <translation>on, off oder battery.</translation>
    </message>
    <message>
        <source>command takes on, off or battery.</source>
        <translation>command erwartet on, off oder battery.</translation>
    </message>
    <message>
        <source>The command card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Der Befehlschip wurde nicht geschrieben: kein Chip auf dem Lesegerät, oder er wurde bewegt. Legen Sie ihn flach auf das Lesegerät und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>Exit codes:
</source>
        <translation>Exit-Codes:
</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader</source>
        <translation>Aufruffehler: an das Lesegerät wurde nichts gesendet</translation>
    </message>
    <message>
        <source>no reader, or a reader that cannot be opened</source>
        <translation>kein Lesegerät, oder ein Lesegerät, das sich nicht öffnen lässt</translation>
    </message>
    <message>
        <source>the reader stayed busy with another program</source>
        <translation>das Lesegerät blieb mit einem anderen Programm beschäftigt</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>done: the reader signalled</source>
        <translation>erledigt: das Lesegerät hat das Signal gegeben</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost</source>
        <translation>nicht erledigt: kein Chip, Chip bewegt, eine Zelle ließ sich nicht verifizieren, Verbindung zum Lesegerät verloren</translation>
    </message>
    <message>
        <source>The card number %1 is out of range: a card holds 0 to %2.</source>
        <translation>Die Chipnummer %1 liegt außerhalb des Bereichs: Ein Chip trägt 0 bis %2.</translation>
    </message>
    <message>
        <source>event-centre (one line a card, the default) or si-reader (one line a punch).</source>
        <translation>event-centre (eine Zeile je Chip, Standard) oder si-reader (eine Zeile je Stempel).</translation>
    </message>
    <message>
        <source>--format is event-centre or si-reader.</source>
        <translation>--format erwartet event-centre oder si-reader.</translation>
    </message>
    <message>
        <source>a setup card</source>
        <translation>ein Einstellchip</translation>
    </message>
    <message>
        <source>a command card (switch on)</source>
        <translation>ein Befehlschip (Einschalten)</translation>
    </message>
    <message>
        <source>a command card (switch off)</source>
        <translation>ein Befehlschip (Ausschalten)</translation>
    </message>
    <message>
        <source>a command card (battery check)</source>
        <translation>ein Befehlschip (Batterieprüfung)</translation>
    </message>
    <message>
        <source>a punch card</source>
        <translation>ein Laufchip</translation>
    </message>
    <message>
        <source>Reads the card on the reader: a line Card TAB number, then one line a punch, label TAB time.</source>
        <translation>Liest den Chip auf dem Lesegerät aus: eine Zeile Card TAB Nummer, dann eine Zeile je Stempel, Bezeichnung TAB Zeit.</translation>
    </message>
    <message>
        <source>Prints one JSON object: {&quot;card&quot;: number, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</source>
        <translation>Gibt ein JSON-Objekt aus: {&quot;card&quot;: Nummer, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</translation>
    </message>
    <message>
        <source>Card %1 is %2, not a punch card: it holds no punches. The reader did not signal.</source>
        <translation>Chip %1 ist %2, kein Laufchip: Er enthält keine Stempel. Das Lesegerät hat kein Signal gegeben.</translation>
    </message>
    <message>
        <source>not done: no card, card moved, reader lost, or a setup or command card, which holds no punches</source>
        <translation>nicht erledigt: kein Chip, Chip bewegt, Verbindung zum Lesegerät verloren, oder ein Einstell- oder Befehlschip, der keine Stempel enthält</translation>
    </message>
    <message>
        <source>the reader is ready</source>
        <translation>das Lesegerät ist bereit</translation>
    </message>
    <message>
        <source>The result file %1 lies on a file system that is mounted read-only; the lines wait. Mount it for writing.</source>
        <translation>Die Ergebnisdatei %1 liegt auf einem schreibgeschützt eingehängten Dateisystem; die Zeilen warten. Hängen Sie es beschreibbar ein.</translation>
    </message>
    <message>
        <source>The result file %1 has gone since the lines before went into it; the lines wait for it to come back. Put it back.</source>
        <translation>Die Ergebnisdatei %1 ist verschwunden, seit die vorigen Zeilen hineingingen; die Zeilen warten, bis sie wieder da ist. Stellen Sie sie wieder her.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1; it is in %2. Add it to the result file by hand.</source>
        <translation>1 Zeile konnte nicht in %1 geschrieben werden; sie steht in %2. Fügen Sie sie von Hand zur Ergebnisdatei hinzu.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1, nor to a recovery file; it stays in the journal, and the next start writes it.</source>
        <translation>1 Zeile konnte weder in %1 noch in eine Rettungsdatei geschrieben werden; sie bleibt im Journal, und der nächste Start schreibt sie.</translation>
    </message>
    <message>
        <source>The countdown was ended before 0; the reader did not signal. Run the command again to set the unit up.</source>
        <translation>Der Countdown wurde vor 0 beendet; das Lesegerät hat kein Signal gegeben. Führen Sie den Befehl erneut aus, um die Einheit einzustellen.</translation>
    </message>
    <message>
        <source>. Plug the reader in; the permanent reader goes on looking for it.</source>
        <translation>. Schließen Sie das Lesegerät an; das Dauerauslesen sucht weiter danach.</translation>
    </message>
    <message>
        <source> The permanent reader goes on trying.</source>
        <translation> Das Dauerauslesen versucht es weiter.</translation>
    </message>
    <message>
        <source>Reader ready again; the permanent reader reads on.</source>
        <translation>Lesegerät wieder bereit; das Dauerauslesen liest weiter.</translation>
    </message>
    <message>
        <source>The reader is free again after %1 s; the permanent reader reads on.</source>
        <translation>Das Lesegerät ist nach %1 s wieder frei; das Dauerauslesen liest weiter.</translation>
    </message>
    <message>
        <source>The reader is held by another program%1; the permanent reader keeps trying until it is free.</source>
        <translation>Das Lesegerät wird von einem anderen Programm gehalten%1; das Dauerauslesen versucht es weiter, bis es frei ist.</translation>
    </message>
    <message>
        <source>The reader has been held by another program%1 for %2 s; the permanent reader keeps trying.</source>
        <translation>Das Lesegerät wird seit %2 s von einem anderen Programm gehalten%1; das Dauerauslesen versucht es weiter.</translation>
    </message>
    <message>
        <source>process %1</source>
        <comment>the program that holds the reader</comment>
        <translation>Prozess %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1; they are in %2. Add them to the result file by hand.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n Zeile konnte nicht in %1 geschrieben werden; sie steht in %2. Fügen Sie sie von Hand zur Ergebnisdatei hinzu.</numerusform>
            <numerusform>%n Zeilen konnten nicht in %1 geschrieben werden; sie stehen in %2. Fügen Sie sie von Hand zur Ergebnisdatei hinzu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1, nor to a recovery file; they stay in the journal, and the next start writes them.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n Zeile konnte weder in %1 noch in eine Rettungsdatei geschrieben werden; sie bleibt im Journal, und der nächste Start schreibt sie.</numerusform>
            <numerusform>%n Zeilen konnten weder in %1 noch in eine Rettungsdatei geschrieben werden; sie bleiben im Journal, und der nächste Start schreibt sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost, or the countdown ended before 0</source>
        <translation>nicht erledigt: kein Chip, Chip bewegt, eine Zelle ließ sich nicht verifizieren, Verbindung zum Lesegerät verloren oder der Countdown endete vor 0</translation>
    </message>
    <message>
        <source>A folder lies at the result file&apos;s place %1; the lines wait. Move it away.</source>
        <translation>An der Stelle der Ergebnisdatei %1 liegt ein Ordner; die Zeilen warten. Entfernen Sie ihn dort.</translation>
    </message>
    <message>
        <source>Something other than a file (a device, a pipe or a socket) lies at the result file&apos;s place %1; the lines wait. Put the file back.</source>
        <translation>An der Stelle der Ergebnisdatei %1 liegt etwas anderes als eine Datei (ein Gerät, eine Pipe oder ein Socket); die Zeilen warten. Stellen Sie die Datei wieder her.</translation>
    </message>
    <message>
        <source>The result file %1 is held by another program (an office suite or another program that writes to it); its lines wait. Close it there.</source>
        <translation>Die Ergebnisdatei %1 wird von einem anderen Programm gehalten (einer Office-Suite oder einem anderen Programm, das in sie schreibt); ihre Zeilen warten. Schließen Sie sie dort.</translation>
    </message>
    <message>
        <source>No permanent reader starts: this user has no home folder and XDG_DATA_HOME is not set, so the journal of signalled cards would have no place where the next start finds it.</source>
        <translation>Kein Dauerauslesen startet: Dieser Benutzer hat keinen Home-Ordner und XDG_DATA_HOME ist nicht gesetzt, also hätte das Journal der signalisierten Chips keinen Ort, an dem der nächste Start es findet.</translation>
    </message>
    <message>
        <source>done: the reader signalled (permanent: every card&apos;s lines are in the result file)</source>
        <translation>erledigt: das Lesegerät hat das Signal gegeben (permanent: die Zeilen jedes Chips sind in der Ergebnisdatei)</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost
     (read: a setup or command card; permanent: some lines are in a recovery file)</source>
        <translation>nicht erledigt: kein Chip, Chip bewegt, eine Zelle ließ sich nicht verifizieren, Verbindung zum Lesegerät verloren
     (read: ein Einstell- oder Befehlschip; permanent: einige Zeilen sind in einer Rettungsdatei)</translation>
    </message>
    <message>
        <source>some lines are in no file yet: they wait in the journal for the next start</source>
        <translation>einige Zeilen sind noch in keiner Datei: Sie warten im Journal auf den nächsten Start</translation>
    </message>
    <message>
        <source>some cards were not signalled and their lines are in no file: present them again</source>
        <translation>einige Chips erhielten kein Signal und ihre Zeilen sind in keiner Datei: Legen Sie sie erneut auf</translation>
    </message>
    <message>
        <source>Permanent reading could be taken now; the station reads cards.</source>
        <translation>Das Dauerauslesen ist jetzt frei; die Station liest Chips.</translation>
    </message>
    <message>
        <source>The station tries again every %1 s, and says this again every minute while it lasts.</source>
        <translation>Die Station versucht es alle %1 s erneut und sagt dies jede Minute wieder, solange es andauert.</translation>
    </message>
    <message>
        <source>its lines wait in the journal for the result file.</source>
        <translation>seine Zeilen warten im Journal auf die Ergebnisdatei.</translation>
    </message>
    <message>
        <source>its lines are in the recovery file %1: add them to the result file by hand.</source>
        <translation>seine Zeilen sind in der Rettungsdatei %1: Fügen Sie sie von Hand in die Ergebnisdatei ein.</translation>
    </message>
    <message>
        <source>its lines are in the result file %1.</source>
        <translation>seine Zeilen sind in der Ergebnisdatei %1.</translation>
    </message>
    <message>
        <source>Card %1 was presented again and signalled, with no second line; %2</source>
        <translation>Chip %1 wurde erneut aufgelegt und erhielt das Signal, ohne zweite Zeile; %2</translation>
    </message>
    <message>
        <source>Card %1 was presented again but not signalled: present it once more. No second line; %2</source>
        <translation>Chip %1 wurde erneut aufgelegt, erhielt aber kein Signal: Legen Sie ihn noch einmal auf. Keine zweite Zeile; %2</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the reader went away or did not take the signal. Its lines are kept; present it again as the next card, and it is signalled without a second line.</source>
        <translation>Für Chip %1 gab das Lesegerät kein Signal: Es war weg oder nahm das Signal nicht an. Seine Zeilen sind aufbewahrt; legen Sie ihn als nächsten Chip erneut auf, dann erhält er das Signal ohne zweite Zeile.</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file</source>
        <translation>die Zeilen jedes Chips sind in der Ergebnisdatei</translation>
    </message>
    <message>
        <source>some lines are in a recovery file, named on standard error</source>
        <translation>einige Zeilen sind in einer Rettungsdatei, die die Standardfehlerausgabe nennt</translation>
    </message>
    <message>
        <source>another permanent reader runs on this computer, or who reads permanently cannot be established</source>
        <translation>auf diesem Computer läuft bereits ein anderes Dauerauslesen, oder es lässt sich nicht feststellen, wer dauerhaft ausliest</translation>
    </message>
    <message>
        <source>Card %1 was never signalled; its lines are kept. Presented again as the next card to a permanent reader, it is signalled without a second line.</source>
        <translation>Chip %1 erhielt nie ein Signal; seine Zeilen sind aufbewahrt. Als nächster Chip einem Dauerauslesen erneut aufgelegt, erhält er das Signal ohne zweite Zeile.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were never signalled: %1. Their lines are kept; presented again as the next card to a permanent reader, each is signalled without a second line.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n Chip erhielt nie ein Signal: %1. Seine Zeilen sind aufbewahrt; als nächster Chip einem Dauerauslesen erneut aufgelegt, erhält er das Signal ohne zweite Zeile.</numerusform>
            <numerusform>%n Chips erhielten nie ein Signal: %1. Ihre Zeilen sind aufbewahrt; als nächster Chip einem Dauerauslesen erneut aufgelegt, erhält jeder das Signal ohne zweite Zeile.</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 was not signalled and its lines are in no file: present it again to a permanent reader.</source>
        <translation>Chip %1 erhielt kein Signal und seine Zeilen sind in keiner Datei: Legen Sie ihn einem Dauerauslesen erneut auf.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were not signalled and their lines are in no file: %1. Present them again to a permanent reader.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n Chip erhielt kein Signal und seine Zeilen sind in keiner Datei: %1. Legen Sie ihn einem Dauerauslesen erneut auf.</numerusform>
            <numerusform>%n Chips erhielten kein Signal und ihre Zeilen sind in keiner Datei: %1. Legen Sie sie einem Dauerauslesen erneut auf.</numerusform>
        </translation>
    </message>
    <message>
        <source>done, but standard output could not be written
     (read: the card was read and signalled, its text not printed)</source>
        <translation>erledigt, aber die Standardausgabe konnte nicht geschrieben werden
     (read: der Chip wurde ausgelesen und das Lesegerät hat das Signal gegeben, sein Text wurde nicht ausgegeben)</translation>
    </message>
    <message>
        <source>1 message could not be written to standard error, which was not read; it was left out.</source>
        <translation>1 Meldung konnte nicht auf die Standardfehlerausgabe geschrieben werden, die niemand las; sie wurde ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <source>%n messages could not be written to standard error, which was not read; they were left out.</source>
        <comment>messages left out</comment>
        <translation>
            <numerusform>%n Meldung konnte nicht auf die Standardfehlerausgabe geschrieben werden, die niemand las; sie wurde ausgelassen.</numerusform>
            <numerusform>%n Meldungen konnten nicht auf die Standardfehlerausgabe geschrieben werden, die niemand las; sie wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row could not be printed on standard output, which was not read; it was left out. Its card was read as ever.</source>
        <translation>1 Zeile konnte nicht auf die Standardausgabe geschrieben werden, die niemand las; sie wurde ausgelassen. Ihr Chip wurde wie immer ausgelesen.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows could not be printed on standard output, which was not read; they were left out. Their cards were read as ever.</source>
        <comment>rows left out</comment>
        <translation>
            <numerusform>%n Zeile konnte nicht auf die Standardausgabe geschrieben werden, die niemand las; sie wurde ausgelassen. Ihr Chip wurde wie immer ausgelesen.</numerusform>
            <numerusform>%n Zeilen konnten nicht auf die Standardausgabe geschrieben werden, die niemand las; sie wurden ausgelassen. Ihre Chips wurden wie immer ausgelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Standard output cannot be written (%1); the rows are not printed from now on. The cards are read as ever.</source>
        <translation>Die Standardausgabe kann nicht geschrieben werden (%1); die Zeilen werden von jetzt an nicht ausgegeben. Die Chips werden wie immer ausgelesen.</translation>
    </message>
    <message>
        <source>the program was made to end before it was read</source>
        <translation>das Programm wurde beendet, bevor sie gelesen wurde</translation>
    </message>
    <message>
        <source>Standard output could not be written (%1); what the command printed is lost.</source>
        <translation>Die Standardausgabe konnte nicht geschrieben werden (%1); was der Befehl ausgegeben hat, ist verloren.</translation>
    </message>
    <message>
        <source>the card was read and the reader signalled, but its text could not be printed</source>
        <translation>der Chip wurde ausgelesen und das Lesegerät hat das Signal gegeben, aber sein Text konnte nicht ausgegeben werden</translation>
    </message>
    <message>
        <source>Card %1 was read and the reader signalled, but its text could not be printed: standard output could not be written (%2). Read the card again.</source>
        <translation>Chip %1 wurde ausgelesen und das Lesegerät hat das Signal gegeben, aber sein Text konnte nicht ausgegeben werden: Die Standardausgabe konnte nicht geschrieben werden (%2). Lesen Sie den Chip erneut aus.</translation>
    </message>
    <message>
        <source>done, but standard output could not be written</source>
        <translation>erledigt, aber die Standardausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the reader is ready, but standard output could not be written</source>
        <translation>das Lesegerät ist bereit, aber die Standardausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file, but standard output could not be written</source>
        <translation>die Zeilen jedes Chips sind in der Ergebnisdatei, aber die Standardausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>database init CONNINFO: makes the table qtx_readout that the stations write into, for the event&apos;s administrator; what is there already stays.</source>
        <translation>database init CONNINFO: legt die Tabelle qtx_readout an, in die die Stationen schreiben, für den Administrator der Veranstaltung; was schon da ist, bleibt.</translation>
    </message>
    <message>
        <source>What to do: init.</source>
        <translation>Was zu tun ist: init.</translation>
    </message>
    <message>
        <source>The database: a libpq connection string or URI, without a password.</source>
        <translation>Die Datenbank: eine libpq-Verbindungszeichenfolge oder URI, ohne Passwort.</translation>
    </message>
    <message>
        <source>the table is there, of this version</source>
        <translation>die Tabelle ist da, in dieser Version</translation>
    </message>
    <message>
        <source>the database could not be reached or refused the table</source>
        <translation>die Datenbank war nicht erreichbar oder hat die Tabelle abgelehnt</translation>
    </message>
    <message>
        <source>usage error, a connection string that cannot be read or holds a password, or a table of another schema version</source>
        <translation>Bedienfehler, eine Verbindungszeichenfolge, die nicht gelesen werden kann oder ein Passwort enthält, oder eine Tabelle einer anderen Schemaversion</translation>
    </message>
    <message>
        <source>database takes init and a connection string.</source>
        <translation>database erwartet init und eine Verbindungszeichenfolge.</translation>
    </message>
    <message>
        <source>The table could not be made: %1</source>
        <translation>Die Tabelle konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>The table qtx_readout is ready (schema version %1).</source>
        <translation>Die Tabelle qtx_readout ist bereit (Schemaversion %1).</translation>
    </message>
    <message>
        <source>1 row waits for the database since %1: %2. It stays in the journal and goes as soon as the database takes it.</source>
        <translation>1 Zeile wartet seit %1 auf die Datenbank: %2. Sie bleibt im Journal und geht, sobald die Datenbank sie annimmt.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait for the database since %1: %2. They stay in the journal and go as soon as the database takes them.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n Zeile wartet seit %1 auf die Datenbank: %2. Sie bleibt im Journal und geht, sobald die Datenbank sie annimmt.</numerusform>
            <numerusform>%n Zeilen warten seit %1 auf die Datenbank: %2. Sie bleiben im Journal und gehen, sobald die Datenbank sie annimmt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every row that waited is in the database now.</source>
        <translation>Jede Zeile, die gewartet hat, ist jetzt in der Datenbank.</translation>
    </message>
    <message>
        <source>The database holds record %1 of this station (card %2 here) with other content already: the row stays in the journal and is not sent again in this run. Was the data folder restored from a backup?</source>
        <translation>Die Datenbank enthält den Datensatz %1 dieser Station (hier Chip %2) schon mit anderem Inhalt: die Zeile bleibt im Journal und wird in diesem Lauf nicht noch einmal gesendet. Wurde der Datenordner aus einer Sicherung zurückgeholt?</translation>
    </message>
    <message>
        <source>The result file; none with --database alone.</source>
        <translation>Die Ergebnisdatei; keine mit --database allein.</translation>
    </message>
    <message>
        <source>Also writes every card, exactly once, into the table qtx_readout of this PostgreSQL database: a libpq connection string or URI, without a password (that goes in ~/.pgpass, PGPASSFILE or a pg_service file).</source>
        <translation>Schreibt jeden Chip außerdem genau einmal in die Tabelle qtx_readout dieser PostgreSQL-Datenbank: eine libpq-Verbindungszeichenfolge oder URI, ohne Passwort (das gehört in ~/.pgpass, PGPASSFILE oder eine pg_service-Datei).</translation>
    </message>
    <message>
        <source>The station&apos;s name in the database&apos;s rows, unique among the event&apos;s stations (default: the computer&apos;s name).</source>
        <translation>Der Name der Station in den Zeilen der Datenbank, eindeutig unter den Stationen der Veranstaltung (Vorgabe: der Name des Computers).</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader; also a connection string that cannot be read or holds a password, and a table of another schema version</source>
        <translation>Bedienfehler: nichts wurde an das Lesegerät gesendet; auch eine Verbindungszeichenfolge, die nicht gelesen werden kann oder ein Passwort enthält, und eine Tabelle einer anderen Schemaversion</translation>
    </message>
    <message>
        <source>some lines are in no file yet, or some rows not in the database yet: they wait in the journal for the next start</source>
        <translation>einige Zeilen sind noch in keiner Datei oder noch nicht in der Datenbank: Sie warten im Journal auf den nächsten Start</translation>
    </message>
    <message>
        <source>permanent takes one result file, a database (--database CONNINFO), or both.</source>
        <translation>permanent erwartet eine Ergebnisdatei, eine Datenbank (--database CONNINFO) oder beides.</translation>
    </message>
    <message>
        <source>--station needs a name.</source>
        <translation>--station braucht einen Namen.</translation>
    </message>
    <message>
        <source>--station names the station in a database: give --database as well.</source>
        <translation>--station benennt die Station in einer Datenbank: geben Sie auch --database an.</translation>
    </message>
    <message>
        <source>The station&apos;s record numbers cannot be kept: %1. No card is read.</source>
        <translation>Die Datensatznummern der Station können nicht geführt werden: %1. Es wird kein Chip gelesen.</translation>
    </message>
    <message>
        <source>The database&apos;s table is of another version: %1. The rows stay in the journal.</source>
        <translation>Die Tabelle der Datenbank hat eine andere Version: %1. Die Zeilen bleiben im Journal.</translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database; the next start of permanent --database sends it.</source>
        <translation>1 Zeile wartet im Journal auf die Datenbank; der nächste Start von permanent --database sendet sie.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database; the next start of permanent --database sends them.</source>
        <comment>rows left when permanent ends</comment>
        <translation>
            <numerusform>%n Zeile wartet im Journal auf die Datenbank; der nächste Start von permanent --database sendet sie.</numerusform>
            <numerusform>%n Zeilen warten im Journal auf die Datenbank; der nächste Start von permanent --database sendet sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database, read at %1; permanent --database sends it and says why it waits.</source>
        <translation>1 Zeile wartet im Journal auf die Datenbank, gelesen um %1; permanent --database sendet sie und sagt, warum sie wartet.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database, the oldest read at %1; permanent --database sends them and says why they wait.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n Zeile wartet im Journal auf die Datenbank, gelesen um %1; permanent --database sendet sie und sagt, warum sie wartet.</numerusform>
            <numerusform>%n Zeilen warten im Journal auf die Datenbank, die älteste gelesen um %1; permanent --database sendet sie und sagt, warum sie warten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The station last said why they wait: %1</source>
        <translation>Warum sie warten, sagte die Station zuletzt: %1</translation>
    </message>
</context>
<context>
    <name>qtx::ReaderStatusLine</name>
    <message>
        <source>Reader status</source>
        <translation>Lesegerätstatus</translation>
    </message>
    <message>
        <source>Reader lock unusable</source>
        <translation>Lesegerät-Sperre unbrauchbar</translation>
    </message>
</context>
<context>
    <name>qtx::TForm1</name>
    <message>
        <source>Punches</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
</TS>
