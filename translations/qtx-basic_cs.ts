<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
  The operator's texts of qtx-basic in Czech (cs).
  Written by hand, without a native speaker. If this is your language, please
  review it: the words should be those the timing software of your clubs uses
  (card, control, punch, readout, start, finish). docs/translating.md says how.
-->
<TS version="2.1" language="cs">
<context>
    <name>JournalTexts</name>
    <message>
        <source>The journal can be written again.</source>
        <translation>Žurnál lze opět zapisovat.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: neither the journal (%2) nor the result file takes its lines. Present it again once one of them can.</source>
        <translation>Čtečka pro čip %1 nedala signál: jeho řádky nepřijme žurnál (%2) ani soubor výsledků. Přiložte ho znovu, jakmile to jeden z nich půjde.</translation>
    </message>
    <message>
        <source>The lines are in the result file, but the journal could not be emptied (%1); it is tried again. A later start writes none of them twice.</source>
        <translation>Řádky jsou v souboru výsledků, ale žurnál nešlo vyprázdnit (%1); zkouší se to znovu. Pozdější spuštění žádný z nich nezapíše dvakrát.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was kept as it is.</source>
        <translation>Žurnál předchozího běhu byl poškozený; jeho čitelné řádky byly obnoveny a byl ponechán, jak je.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was moved to %1.</source>
        <translation>Žurnál předchozího běhu byl poškozený; jeho čitelné řádky byly obnoveny a byl přesunut do %1.</translation>
    </message>
    <message>
        <source>%1 is named as a journal but is not a file that can be read (a folder, a link or a pipe); it was left alone.</source>
        <translation>%1 nese jméno žurnálu, ale není to čitelný soubor (složka, odkaz nebo roura); byl ponechán beze změny.</translation>
    </message>
    <message>
        <source>The journal cannot be written (%1): each card&apos;s lines go straight into the result file before the reader signals. Should the program end between that write and the signal, nothing tells a later start of it: that card, presented again, gets a second line.</source>
        <translation>Žurnál nelze zapsat (%1): řádky každého čipu jdou přímo do souboru výsledků, než čtečka dá signál. Skončí-li program mezi tímto zápisem a signálem, pozdější start se o tom nedozví: ten čip po novém přiložení dostane druhý řádek.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the journal failed (%2) and could not take back what went in, so a later start may write the card from there; its lines do not go into the result file as well. Present it again.</source>
        <translation>Čtečka pro čip %1 nedala signál: žurnál selhal (%2) a nedokázal vzít zpět, co do něj šlo, takže pozdější start může čip zapsat odtud; jeho řádky proto nejdou také do souboru výsledků. Přiložte ho znovu.</translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1; add it to the result file by hand.</source>
        <translation>1 řádek předchozího běhu obnoven do %1; přidejte ho do souboru výsledků ručně.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1; add them to the result file by hand.</source>
        <translation>
            <numerusform>%n řádek předchozího běhu obnoven do %1; přidejte ho do souboru výsledků ručně.</numerusform>
            <numerusform>%n řádky předchozího běhu obnoveny do %1; přidejte je do souboru výsledků ručně.</numerusform>
            <numerusform>%n řádků předchozího běhu obnoveno do %1; přidejte je do souboru výsledků ručně.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1.</source>
        <translation>1 řádek předchozího běhu obnoven do %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1.</source>
        <translation>
            <numerusform>%n řádek předchozího běhu obnoven do %1.</numerusform>
            <numerusform>%n řádky předchozího běhu obnoveny do %1.</numerusform>
            <numerusform>%n řádků předchozího běhu obnoveno do %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run was in its file already.</source>
        <translation>1 řádek předchozího běhu už byl ve svém souboru.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run were in their file already.</source>
        <translation>
            <numerusform>%n řádek předchozího běhu už byl ve svém souboru.</numerusform>
            <numerusform>%n řádky předchozího běhu už byly ve svém souboru.</numerusform>
            <numerusform>%n řádků předchozího běhu už bylo ve svém souboru.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run could not be written anywhere; it stays in the journal for the next start.</source>
        <translation>1 řádek předchozího běhu nešlo nikam zapsat; zůstává v žurnálu do příštího spuštění.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run could not be written anywhere; they stay in the journal for the next start.</source>
        <translation>
            <numerusform>%n řádek předchozího běhu nešlo nikam zapsat; zůstává v žurnálu do příštího spuštění.</numerusform>
            <numerusform>%n řádky předchozího běhu nešlo nikam zapsat; zůstávají v žurnálu do příštího spuštění.</numerusform>
            <numerusform>%n řádků předchozího běhu nešlo nikam zapsat; zůstávají v žurnálu do příštího spuštění.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an ended run waits in its journal for %1; the next permanent reader writes it there.</source>
        <translation>1 řádek ukončeného běhu čeká v jeho žurnálu na %1; příští trvalé vyčítání ho tam zapíše.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an ended run wait in its journal for %1; the next permanent reader writes them there.</source>
        <translation>
            <numerusform>%n řádek ukončeného běhu čeká v jeho žurnálu na %1; příští trvalé vyčítání ho tam zapíše.</numerusform>
            <numerusform>%n řádky ukončeného běhu čekají v jeho žurnálu na %1; příští trvalé vyčítání je tam zapíše.</numerusform>
            <numerusform>%n řádků ukončeného běhu čeká v jeho žurnálu na %1; příští trvalé vyčítání je tam zapíše.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines of an earlier run were recovered into %1; add them to the result file by hand, unless that is done already.</source>
        <translation>Řádky předchozího běhu byly obnoveny do %1; přidejte je do souboru výsledků ručně, pokud se tak již nestalo.</translation>
    </message>
    <message>
        <source>The journal %1 can only be read (its folder is read-only): its lines wait in it until it can be written.</source>
        <translation>Žurnál %1 lze jen číst (jeho složka je jen pro čtení): jeho řádky v něm čekají, dokud do něj nepůjde zapisovat.</translation>
    </message>
</context>
<context>
    <name>MainWindowLayout</name>
    <message>
        <source>Format Card</source>
        <translation>Formátovat čip</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Zvyšovat</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>Vyčíst čip</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Číst</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapsat</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Control number</source>
        <translation>Číslo kontroly</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Nulování</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>BatChk</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zap.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vyp.</translation>
    </message>
    <message>
        <source>Result file</source>
        <translation>Soubor výsledků</translation>
    </message>
    <message>
        <source>Choose result file</source>
        <translation>Vybrat soubor výsledků</translation>
    </message>
    <message>
        <source>SI reader format</source>
        <translation>Formát čtečky SI</translation>
    </message>
    <message>
        <source>QTX event centre format </source>
        <translation>Formát centra závodu QTX </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>PendingLinesQuestion</name>
    <message>
        <source>No result file is chosen yet.</source>
        <translation>Soubor výsledků ještě není vybrán.</translation>
    </message>
    <message>
        <source>Result file: %1</source>
        <translation>Soubor výsledků: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the permanent reader are not yet in the result file.</source>
        <translation>
            <numerusform>%n řádek trvalého vyčítání ještě není v souboru výsledků.</numerusform>
            <numerusform>%n řádky trvalého vyčítání ještě nejsou v souboru výsledků.</numerusform>
            <numerusform>%n řádků trvalého vyčítání ještě není v souboru výsledků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write them now, close without them, or keep the program open?</source>
        <translation>Zapsat je nyní, zavřít bez nich, nebo nechat program otevřený?</translation>
    </message>
    <message>
        <source>Write now</source>
        <translation>Zapsat nyní</translation>
    </message>
    <message>
        <source>Close without them</source>
        <translation>Zavřít bez nich</translation>
    </message>
    <message>
        <source>The lines could not be written to %1. The window stays open so that you can choose another result file.</source>
        <translation>Řádky nešlo zapsat do %1. Okno zůstává otevřené, abyste mohli vybrat jiný soubor výsledků.</translation>
    </message>
    <message>
        <source>the result file</source>
        <translation>soubor výsledků</translation>
    </message>
</context>
<context>
    <name>PermanentOwnerTexts</name>
    <message>
        <source>the window of qtx-basic</source>
        <translation>okno qtx-basic</translation>
    </message>
    <message>
        <source>the station</source>
        <translation>stanice</translation>
    </message>
    <message>
        <source>qtx-basic-cli permanent</source>
        <translation>qtx-basic-cli permanent</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>jiný program</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>uživatel %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>%1 reads cards permanently</source>
        <translation>%1 trvale vyčítá čipy</translation>
    </message>
    <message>
        <source>%1 reads cards into %2</source>
        <translation>%1 vyčítá čipy do %2</translation>
    </message>
    <message>
        <source>Permanent reader: %1.</source>
        <translation>Trvalé vyčítání: %1.</translation>
    </message>
    <message>
        <source>A permanent reader already runs: %1. A second one does not start, so that no card is read twice.</source>
        <translation>Trvalé vyčítání už běží: %1. Druhé se nespustí, aby se žádný čip nepřečetl dvakrát.</translation>
    </message>
    <message>
        <source>%1 kept the reader busy; the click was not carried out</source>
        <translation>čtečka byla obsazená (%1); kliknutí nebylo provedeno</translation>
    </message>
    <message>
        <source>No permanent reader starts: who reads cards permanently on this machine cannot be established, because %1.</source>
        <translation>Trvalé vyčítání se nespustí: nelze zjistit, kdo na tomto počítači trvale vyčítá čipy, protože %1.</translation>
    </message>
</context>
<context>
    <name>PermanentReaderPort</name>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Lines wait: another program holds the result file. Close it there.</source>
        <translation>Řádky čekají: soubor výsledků drží jiný program. Zavřete ho tam.</translation>
    </message>
    <message>
        <source>Lines wait: the result file cannot be opened. Check that its folder is there and that you may write in it.</source>
        <translation>Řádky čekají: soubor výsledků nelze otevřít. Zkontrolujte, že jeho složka existuje a že do ní smíte zapisovat.</translation>
    </message>
    <message>
        <source>Lines wait: the result file could not be written; the disk may be full.</source>
        <translation>Řádky čekají: soubor výsledků nešlo zapsat; disk je možná plný.</translation>
    </message>
    <message>
        <source>The reader did not signal card %1; its lines are kept. Present it again.</source>
        <translation>Čtečka pro čip %1 nedala signál; jeho řádky jsou uchovány. Přiložte ho znovu.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines wait for the result file.</source>
        <translation>Čip %1 přiložen znovu: jeho řádky čekají na soubor výsledků.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the recovery file %2.</source>
        <translation>Čip %1 přiložen znovu: jeho řádky jsou v záchranném souboru %2.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the result file.</source>
        <translation>Čip %1 přiložen znovu: jeho řádky jsou v souboru výsledků.</translation>
    </message>
    <message>
        <source>The lines that waited are in the result file now.</source>
        <translation>Čekající řádky jsou teď v souboru výsledků.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Použití: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[volby]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zobrazí nápovědu k volbám příkazového řádku.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zobrazí nápovědu včetně voleb specifických pro Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zobrazí informace o verzi.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznámá volba „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznámé volby: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Chybí hodnota po „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nečekaná hodnota po „%1“.</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ReaderTexts</name>
    <message>
        <source>Reader ready</source>
        <translation>Čtečka připravena</translation>
    </message>
    <message>
        <source>No reader found</source>
        <translation>Čtečka nenalezena</translation>
    </message>
    <message>
        <source>Reader found but cannot be opened</source>
        <translation>Čtečka nalezena, ale nejde otevřít</translation>
    </message>
    <message>
        <source>The reader is plugged in, but it could not be opened: another program, such as a tool that talks to the reader, has opened it for itself alone, or the reader was unplugged just then. Close that program; if that does not help, plug the reader in again.</source>
        <translation>Čtečka je připojena, ale nešlo ji otevřít: jiný program, například nástroj, který se čtečkou komunikuje, ji otevřel jen pro sebe, nebo byla čtečka právě odpojena. Zavřete ten program; pokud to nepomůže, připojte čtečku znovu.</translation>
    </message>
    <message>
        <source>The reader is plugged in, but this user may not open it. Check that the access rule 70-qtx-reader.rules is installed, then log out and in again, or plug the reader in again. The user guide&apos;s section &quot;Access to the reader (Linux)&quot; tells more.</source>
        <translation>Čtečka je připojena, ale tento uživatel ji nesmí otevřít. Zkontrolujte, že je nainstalováno pravidlo přístupu 70-qtx-reader.rules, pak se odhlaste a znovu přihlaste, nebo čtečku připojte znovu. Více řekne oddíl „Access to the reader (Linux)“ uživatelské příručky.</translation>
    </message>
</context>
<context>
    <name>ResultPath</name>
    <message>
        <source>%1 is a folder; the result file has to be a file. Add the file&apos;s name.</source>
        <translation>%1 je složka; soubor výsledků musí být soubor. Doplňte název souboru.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket) and keeps no lines. Choose a file.</source>
        <translation>%1 není obyčejný soubor (zařízení, roura nebo soket) a žádné řádky neuchová. Zvolte soubor.</translation>
    </message>
    <message>
        <source>%1 lies in %2, where the system shows its devices and its own state; it keeps no files. Choose a file on a disk.</source>
        <translation>%1 leží v %2, kde systém ukazuje svá zařízení a svůj vlastní stav; žádné soubory se tam neuchovají. Zvolte soubor na disku.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>
Commands:
</source>
        <translation>
Příkazy:
</translation>
    </message>
    <message>
        <source>Run %1 --help for the commands.</source>
        <translation>Příkazy vypíše %1 --help.</translation>
    </message>
    <message>
        <source>The QTX desk reader from the command line.</source>
        <translation>Stolní čtečka QTX z příkazového řádku.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Příkaz, který se má spustit.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Nebyl zadán žádný příkaz.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Neznámý příkaz „%1“.</translation>
    </message>
    <message>
        <source>Formats the card on the reader as a blank card numbered NUMBER.</source>
        <translation>Naformátuje čip na čtečce jako prázdný čip s číslem NUMBER.</translation>
    </message>
    <message>
        <source>The card number, 0 to %1.</source>
        <translation>Číslo čipu, 0 až %1.</translation>
    </message>
    <message>
        <source>format takes one card number, a whole number from 0 to %1.</source>
        <translation>format očekává jedno číslo čipu, celé číslo od 0 do %1.</translation>
    </message>
    <message>
        <source>The card was not formatted: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Čip nebyl naformátován: na čtečce není čip, nebo se posunul. Položte ho naplocho na čtečku a spusťte příkaz znovu.</translation>
    </message>
    <message>
        <source>The folder %1 of the result file is missing; the lines wait. Create it.</source>
        <translation>Složka %1 souboru výsledků chybí; řádky čekají. Vytvořte ji.</translation>
    </message>
    <message>
        <source>No permission to write the result file %1; the lines wait. Let this user write it.</source>
        <translation>Chybí oprávnění zapisovat soubor výsledků %1; řádky čekají. Povolte tomuto uživateli zápis.</translation>
    </message>
    <message>
        <source>The result file %1 cannot be opened; another program may hold it. The lines wait.</source>
        <translation>Soubor výsledků %1 nejde otevřít; možná ho drží jiný program. Řádky čekají.</translation>
    </message>
    <message>
        <source>The result file %1 could not be written; the disk may be full. The lines wait. Make room on the disk.</source>
        <translation>Soubor výsledků %1 nešlo zapsat; disk je možná plný. Řádky čekají. Uvolněte místo na disku.</translation>
    </message>
    <message>
        <source>The computer could not be kept awake and may go to sleep while the permanent reader runs; turn automatic sleep off in its power settings.</source>
        <translation>Počítač nešlo udržet vzhůru a během trvalého vyčítání může usnout; vypněte automatický spánek v jeho nastavení napájení.</translation>
    </message>
    <message>
        <source>Reads every card presented from now on once and appends its lines to FILE, until ended by a signal or Ctrl+C.</source>
        <translation>Od teď jednou vyčte každý přiložený čip a připojí jeho řádky do FILE, dokud ho neukončí signál nebo Ctrl+C.</translation>
    </message>
    <message>
        <source>read takes no arguments besides --json.</source>
        <translation>read nepřijímá kromě --json žádné argumenty.</translation>
    </message>
    <message>
        <source>The card could not be read: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Čip nešlo vyčíst: na čtečce není čip, nebo se posunul. Položte ho naplocho na čtečku a spusťte příkaz znovu.</translation>
    </message>
    <message>
        <source>The reader is busy with another program. Run the command again once that program is done.</source>
        <translation>Čtečka je obsazena jiným programem. Spusťte příkaz znovu, až ten program skončí.</translation>
    </message>
    <message>
        <source>. Plug the reader in and run the command again.</source>
        <translation>. Připojte čtečku a spusťte příkaz znovu.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a setup card, then counts down to the unit time; the reader signals at 0.</source>
        <translation>Udělá z čipu na čtečce nastavovací čip a pak odpočítává do času jednotky; při 0 čtečka dá signál.</translation>
    </message>
    <message>
        <source>control NUMBER (0 to %1), clear, start or finish.</source>
        <translation>control NUMBER (0 až %1), clear, start nebo finish.</translation>
    </message>
    <message>
        <source>setup takes control NUMBER, clear, start or finish.</source>
        <translation>setup očekává control NUMBER, clear, start nebo finish.</translation>
    </message>
    <message>
        <source>The control number is a whole number from 0 to %1.</source>
        <translation>Číslo kontroly je celé číslo od 0 do %1.</translation>
    </message>
    <message>
        <source>The setup card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Nastavovací čip nebyl zapsán: na čtečce není čip, nebo se posunul. Položte ho naplocho na čtečku a spusťte příkaz znovu.</translation>
    </message>
    <message>
        <source>Tells whether the reader is ready.</source>
        <translation>Řekne, zda je čtečka připravena.</translation>
    </message>
    <message>
        <source>status takes no arguments.</source>
        <translation>status nepřijímá žádné argumenty.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a command card: units switch on or off, or check their battery.</source>
        <translation>Udělá z čipu na čtečce příkazový čip: jednotky se zapnou nebo vypnou, nebo zkontrolují baterii.</translation>
    </message>
    <message>
        <source>on, off or battery.</source>
        <translation>on, off nebo battery.</translation>
    </message>
    <message>
        <source>command takes on, off or battery.</source>
        <translation>command očekává on, off nebo battery.</translation>
    </message>
    <message>
        <source>The command card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Příkazový čip nebyl zapsán: na čtečce není čip, nebo se posunul. Položte ho naplocho na čtečku a spusťte příkaz znovu.</translation>
    </message>
    <message>
        <source>Exit codes:
</source>
        <translation>Návratové kódy:
</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader</source>
        <translation>chyba použití: do čtečky se nic neodeslalo</translation>
    </message>
    <message>
        <source>no reader, or a reader that cannot be opened</source>
        <translation>žádná čtečka, nebo čtečka, kterou nejde otevřít</translation>
    </message>
    <message>
        <source>the reader stayed busy with another program</source>
        <translation>čtečka zůstala obsazena jiným programem</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zobrazí tuto nápovědu.</translation>
    </message>
    <message>
        <source>done: the reader signalled</source>
        <translation>provedeno: čtečka dala signál</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost</source>
        <translation>neprovedeno: žádný čip, čip se posunul, buňku nešlo ověřit, spojení se čtečkou ztraceno</translation>
    </message>
    <message>
        <source>The card number %1 is out of range: a card holds 0 to %2.</source>
        <translation>Číslo čipu %1 je mimo rozsah: čip nese číslo 0 až %2.</translation>
    </message>
    <message>
        <source>event-centre (one line a card, the default) or si-reader (one line a punch).</source>
        <translation>event-centre (jeden řádek na čip, výchozí) nebo si-reader (jeden řádek na ražení).</translation>
    </message>
    <message>
        <source>--format is event-centre or si-reader.</source>
        <translation>--format očekává event-centre nebo si-reader.</translation>
    </message>
    <message>
        <source>a setup card</source>
        <translation>nastavovací čip</translation>
    </message>
    <message>
        <source>a command card (switch on)</source>
        <translation>příkazový čip (zapnout)</translation>
    </message>
    <message>
        <source>a command card (switch off)</source>
        <translation>příkazový čip (vypnout)</translation>
    </message>
    <message>
        <source>a command card (battery check)</source>
        <translation>příkazový čip (kontrola baterie)</translation>
    </message>
    <message>
        <source>a punch card</source>
        <translation>závodní čip</translation>
    </message>
    <message>
        <source>Reads the card on the reader: a line Card TAB number, then one line a punch, label TAB time.</source>
        <translation>Vyčte čip na čtečce: řádek Card TAB číslo, pak jeden řádek na ražení, popisek TAB čas.</translation>
    </message>
    <message>
        <source>Prints one JSON object: {&quot;card&quot;: number, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</source>
        <translation>Vypíše jeden objekt JSON: {&quot;card&quot;: číslo, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</translation>
    </message>
    <message>
        <source>Card %1 is %2, not a punch card: it holds no punches. The reader did not signal.</source>
        <translation>Čip %1 je %2, ne závodní čip: nenese žádná ražení. Čtečka nedala signál.</translation>
    </message>
    <message>
        <source>not done: no card, card moved, reader lost, or a setup or command card, which holds no punches</source>
        <translation>neprovedeno: žádný čip, čip se posunul, spojení se čtečkou ztraceno, nebo nastavovací či příkazový čip, který nenese žádná ražení</translation>
    </message>
    <message>
        <source>the reader is ready</source>
        <translation>čtečka je připravena</translation>
    </message>
    <message>
        <source>The result file %1 lies on a file system that is mounted read-only; the lines wait. Mount it for writing.</source>
        <translation>Soubor výsledků %1 leží na souborovém systému připojeném jen pro čtení; řádky čekají. Připojte ho pro zápis.</translation>
    </message>
    <message>
        <source>The result file %1 has gone since the lines before went into it; the lines wait for it to come back. Put it back.</source>
        <translation>Soubor výsledků %1 zmizel od chvíle, kdy do něj šly předchozí řádky; řádky čekají, až se vrátí. Vraťte ho na místo.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1; it is in %2. Add it to the result file by hand.</source>
        <translation>1 řádek nešlo zapsat do %1; je v %2. Doplňte ho do souboru výsledků ručně.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1, nor to a recovery file; it stays in the journal, and the next start writes it.</source>
        <translation>1 řádek nešlo zapsat do %1 ani do záchranného souboru; zůstává v žurnálu a příští spuštění ho zapíše.</translation>
    </message>
    <message>
        <source>The countdown was ended before 0; the reader did not signal. Run the command again to set the unit up.</source>
        <translation>Odpočet byl ukončen před 0; čtečka nedala signál. Spusťte příkaz znovu, abyste jednotku nastavili.</translation>
    </message>
    <message>
        <source>. Plug the reader in; the permanent reader goes on looking for it.</source>
        <translation>. Připojte čtečku; trvalé vyčítání ji dál hledá.</translation>
    </message>
    <message>
        <source> The permanent reader goes on trying.</source>
        <translation> Trvalé vyčítání to dál zkouší.</translation>
    </message>
    <message>
        <source>Reader ready again; the permanent reader reads on.</source>
        <translation>Čtečka je opět připravena; trvalé vyčítání čte dál.</translation>
    </message>
    <message>
        <source>The reader is free again after %1 s; the permanent reader reads on.</source>
        <translation>Čtečka je po %1 s opět volná; trvalé vyčítání čte dál.</translation>
    </message>
    <message>
        <source>The reader is held by another program%1; the permanent reader keeps trying until it is free.</source>
        <translation>Čtečku drží jiný program%1; trvalé vyčítání to zkouší dál, dokud se neuvolní.</translation>
    </message>
    <message>
        <source>The reader has been held by another program%1 for %2 s; the permanent reader keeps trying.</source>
        <translation>Čtečku drží jiný program%1 už %2 s; trvalé vyčítání to zkouší dál.</translation>
    </message>
    <message>
        <source>process %1</source>
        <comment>the program that holds the reader</comment>
        <translation>proces %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1; they are in %2. Add them to the result file by hand.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n řádek nešlo zapsat do %1; je v %2. Doplňte ho do souboru výsledků ručně.</numerusform>
            <numerusform>%n řádky nešlo zapsat do %1; jsou v %2. Doplňte je do souboru výsledků ručně.</numerusform>
            <numerusform>%n řádků nešlo zapsat do %1; jsou v %2. Doplňte je do souboru výsledků ručně.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1, nor to a recovery file; they stay in the journal, and the next start writes them.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n řádek nešlo zapsat do %1 ani do záchranného souboru; zůstává v žurnálu a příští spuštění ho zapíše.</numerusform>
            <numerusform>%n řádky nešlo zapsat do %1 ani do záchranného souboru; zůstávají v žurnálu a příští spuštění je zapíše.</numerusform>
            <numerusform>%n řádků nešlo zapsat do %1 ani do záchranného souboru; zůstávají v žurnálu a příští spuštění je zapíše.</numerusform>
        </translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost, or the countdown ended before 0</source>
        <translation>neprovedeno: žádný čip, čip se posunul, buňku nešlo ověřit, spojení se čtečkou ztraceno, nebo odpočet skončil před 0</translation>
    </message>
    <message>
        <source>A folder lies at the result file&apos;s place %1; the lines wait. Move it away.</source>
        <translation>Na místě souboru výsledků %1 leží složka; řádky čekají. Přesuňte ji jinam.</translation>
    </message>
    <message>
        <source>Something other than a file (a device, a pipe or a socket) lies at the result file&apos;s place %1; the lines wait. Put the file back.</source>
        <translation>Na místě souboru výsledků %1 leží něco jiného než soubor (zařízení, roura nebo soket); řádky čekají. Vraťte soubor na místo.</translation>
    </message>
    <message>
        <source>The result file %1 is held by another program (an office suite or another program that writes to it); its lines wait. Close it there.</source>
        <translation>Soubor výsledků %1 drží jiný program (kancelářský balík nebo jiný program, který do něj zapisuje); jeho řádky čekají. Zavřete ho tam.</translation>
    </message>
    <message>
        <source>No permanent reader starts: this user has no home folder and XDG_DATA_HOME is not set, so the journal of signalled cards would have no place where the next start finds it.</source>
        <translation>Trvalé vyčítání se nespustí: tento uživatel nemá domovskou složku a XDG_DATA_HOME není nastaveno, takže žurnál čipů se signálem by neměl místo, kde ho příští spuštění najde.</translation>
    </message>
    <message>
        <source>done: the reader signalled (permanent: every card&apos;s lines are in the result file)</source>
        <translation>provedeno: čtečka dala signál (permanent: řádky každého čipu jsou v souboru výsledků)</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost
     (read: a setup or command card; permanent: some lines are in a recovery file)</source>
        <translation>neprovedeno: žádný čip, čip se posunul, buňku nešlo ověřit, spojení se čtečkou ztraceno
     (read: nastavovací nebo příkazový čip; permanent: některé řádky jsou v záchranném souboru)</translation>
    </message>
    <message>
        <source>some lines are in no file yet: they wait in the journal for the next start</source>
        <translation>některé řádky zatím nejsou v žádném souboru: čekají v žurnálu na příští start</translation>
    </message>
    <message>
        <source>some cards were not signalled and their lines are in no file: present them again</source>
        <translation>některé čipy nedostaly signál a jejich řádky nejsou v žádném souboru: přiložte je znovu</translation>
    </message>
    <message>
        <source>Permanent reading could be taken now; the station reads cards.</source>
        <translation>Trvalé vyčítání je nyní volné; stanice vyčítá čipy.</translation>
    </message>
    <message>
        <source>The station tries again every %1 s, and says this again every minute while it lasts.</source>
        <translation>Stanice to zkouší znovu každých %1 s a každou minutu to znovu oznámí, dokud to trvá.</translation>
    </message>
    <message>
        <source>its lines wait in the journal for the result file.</source>
        <translation>jeho řádky čekají v žurnálu na soubor výsledků.</translation>
    </message>
    <message>
        <source>its lines are in the recovery file %1: add them to the result file by hand.</source>
        <translation>jeho řádky jsou v záchranném souboru %1: přidejte je do souboru výsledků ručně.</translation>
    </message>
    <message>
        <source>its lines are in the result file %1.</source>
        <translation>jeho řádky jsou v souboru výsledků %1.</translation>
    </message>
    <message>
        <source>Card %1 was presented again and signalled, with no second line; %2</source>
        <translation>Čip %1 byl znovu přiložen a čtečka dala signál, bez druhého řádku; %2</translation>
    </message>
    <message>
        <source>Card %1 was presented again but not signalled: present it once more. No second line; %2</source>
        <translation>Čip %1 byl znovu přiložen, ale čtečka nedala signál: přiložte ho ještě jednou. Žádný druhý řádek; %2</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the reader went away or did not take the signal. Its lines are kept; present it again as the next card, and it is signalled without a second line.</source>
        <translation>Čtečka pro čip %1 nedala signál: odpojila se nebo signál nepřijala. Jeho řádky jsou uchovány; přiložte ho znovu jako další čip a dostane signál bez druhého řádku.</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file</source>
        <translation>řádky každého čipu jsou v souboru výsledků</translation>
    </message>
    <message>
        <source>some lines are in a recovery file, named on standard error</source>
        <translation>některé řádky jsou v záchranném souboru, který uvádí chybový výstup</translation>
    </message>
    <message>
        <source>another permanent reader runs on this computer, or who reads permanently cannot be established</source>
        <translation>na tomto počítači už běží jiné trvalé vyčítání, nebo nelze zjistit, kdo trvale vyčítá</translation>
    </message>
    <message>
        <source>Card %1 was never signalled; its lines are kept. Presented again as the next card to a permanent reader, it is signalled without a second line.</source>
        <translation>Čip %1 nikdy nedostal signál; jeho řádky jsou uchovány. Přiložený znovu jako další čip k trvalému vyčítání dostane signál bez druhého řádku.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were never signalled: %1. Their lines are kept; presented again as the next card to a permanent reader, each is signalled without a second line.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n čip nikdy nedostal signál: %1. Jeho řádky jsou uchovány; přiložený znovu jako další čip k trvalému vyčítání dostane signál bez druhého řádku.</numerusform>
            <numerusform>%n čipy nikdy nedostaly signál: %1. Jejich řádky jsou uchovány; každý z nich přiložený znovu jako další čip k trvalému vyčítání dostane signál bez druhého řádku.</numerusform>
            <numerusform>%n čipů nikdy nedostalo signál: %1. Jejich řádky jsou uchovány; každý z nich přiložený znovu jako další čip k trvalému vyčítání dostane signál bez druhého řádku.</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 was not signalled and its lines are in no file: present it again to a permanent reader.</source>
        <translation>Čip %1 nedostal signál a jeho řádky nejsou v žádném souboru: přiložte ho znovu k trvalému vyčítání.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were not signalled and their lines are in no file: %1. Present them again to a permanent reader.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n čip nedostal signál a jeho řádky nejsou v žádném souboru: %1. Přiložte ho znovu k trvalému vyčítání.</numerusform>
            <numerusform>%n čipy nedostaly signál a jejich řádky nejsou v žádném souboru: %1. Přiložte je znovu k trvalému vyčítání.</numerusform>
            <numerusform>%n čipů nedostalo signál a jejich řádky nejsou v žádném souboru: %1. Přiložte je znovu k trvalému vyčítání.</numerusform>
        </translation>
    </message>
    <message>
        <source>done, but standard output could not be written
     (read: the card was read and signalled, its text not printed)</source>
        <translation>provedeno, ale standardní výstup nešlo zapsat
     (read: čip byl vyčten a čtečka dala signál, jeho text nebyl vypsán)</translation>
    </message>
    <message>
        <source>1 message could not be written to standard error, which was not read; it was left out.</source>
        <translation>1 zprávu nešlo zapsat na standardní chybový výstup, který nikdo nečetl; byla vynechána.</translation>
    </message>
    <message numerus="yes">
        <source>%n messages could not be written to standard error, which was not read; they were left out.</source>
        <comment>messages left out</comment>
        <translation>
            <numerusform>%n zprávu nešlo zapsat na standardní chybový výstup, který nikdo nečetl; byla vynechána.</numerusform>
            <numerusform>%n zprávy nešlo zapsat na standardní chybový výstup, který nikdo nečetl; byly vynechány.</numerusform>
            <numerusform>%n zpráv nešlo zapsat na standardní chybový výstup, který nikdo nečetl; byly vynechány.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row could not be printed on standard output, which was not read; it was left out. Its card was read as ever.</source>
        <translation>1 řádek nešlo vypsat na standardní výstup, který nikdo nečetl; byl vynechán. Jeho čip byl vyčten jako vždy.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows could not be printed on standard output, which was not read; they were left out. Their cards were read as ever.</source>
        <comment>rows left out</comment>
        <translation>
            <numerusform>%n řádek nešlo vypsat na standardní výstup, který nikdo nečetl; byl vynechán. Jeho čip byl vyčten jako vždy.</numerusform>
            <numerusform>%n řádky nešlo vypsat na standardní výstup, který nikdo nečetl; byly vynechány. Jejich čipy byly vyčteny jako vždy.</numerusform>
            <numerusform>%n řádků nešlo vypsat na standardní výstup, který nikdo nečetl; byly vynechány. Jejich čipy byly vyčteny jako vždy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Standard output cannot be written (%1); the rows are not printed from now on. The cards are read as ever.</source>
        <translation>Standardní výstup nelze zapsat (%1); řádky se od teď nevypisují. Čipy se vyčítají jako vždy.</translation>
    </message>
    <message>
        <source>the program was made to end before it was read</source>
        <translation>program byl ukončen dřív, než ho někdo přečetl</translation>
    </message>
    <message>
        <source>Standard output could not be written (%1); what the command printed is lost.</source>
        <translation>Standardní výstup nešlo zapsat (%1); co příkaz vypsal, je ztraceno.</translation>
    </message>
    <message>
        <source>the card was read and the reader signalled, but its text could not be printed</source>
        <translation>čip byl vyčten a čtečka dala signál, ale jeho text nešlo vypsat</translation>
    </message>
    <message>
        <source>Card %1 was read and the reader signalled, but its text could not be printed: standard output could not be written (%2). Read the card again.</source>
        <translation>Čip %1 byl vyčten a čtečka dala signál, ale jeho text nešlo vypsat: standardní výstup nešlo zapsat (%2). Vyčtěte čip znovu.</translation>
    </message>
    <message>
        <source>done, but standard output could not be written</source>
        <translation>provedeno, ale standardní výstup nešlo zapsat</translation>
    </message>
    <message>
        <source>the reader is ready, but standard output could not be written</source>
        <translation>čtečka je připravena, ale standardní výstup nešlo zapsat</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file, but standard output could not be written</source>
        <translation>řádky každého čipu jsou v souboru výsledků, ale standardní výstup nešlo zapsat</translation>
    </message>
    <message>
        <source>database init CONNINFO: makes the table qtx_readout that the stations write into, for the event&apos;s administrator; what is there already stays.</source>
        <translation>database init CONNINFO: vytvoří tabulku qtx_readout, do které stanice zapisují, pro správce závodu; co už existuje, zůstane.</translation>
    </message>
    <message>
        <source>What to do: init.</source>
        <translation>Co udělat: init.</translation>
    </message>
    <message>
        <source>The database: a libpq connection string or URI, without a password.</source>
        <translation>Databáze: připojovací řetězec libpq nebo URI, bez hesla.</translation>
    </message>
    <message>
        <source>the table is there, of this version</source>
        <translation>tabulka existuje, v této verzi</translation>
    </message>
    <message>
        <source>the database could not be reached or refused the table</source>
        <translation>databáze nebyla dosažitelná nebo tabulku odmítla</translation>
    </message>
    <message>
        <source>usage error, a connection string that cannot be read or holds a password, or a table of another schema version</source>
        <translation>chyba použití, připojovací řetězec, který nelze přečíst nebo obsahuje heslo, nebo tabulka jiné verze schématu</translation>
    </message>
    <message>
        <source>database takes init and a connection string.</source>
        <translation>database očekává init a připojovací řetězec.</translation>
    </message>
    <message>
        <source>The table could not be made: %1</source>
        <translation>Tabulku nešlo vytvořit: %1</translation>
    </message>
    <message>
        <source>The table qtx_readout is ready (schema version %1).</source>
        <translation>Tabulka qtx_readout je připravena (verze schématu %1).</translation>
    </message>
    <message>
        <source>1 row waits for the database since %1: %2. It stays in the journal and goes as soon as the database takes it.</source>
        <translation>1 řádek čeká na databázi od %1: %2. Zůstává v žurnálu a odejde, jakmile ho databáze přijme.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait for the database since %1: %2. They stay in the journal and go as soon as the database takes them.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n řádek čeká na databázi od %1: %2. Zůstává v žurnálu a odejde, jakmile ho databáze přijme.</numerusform>
            <numerusform>%n řádky čekají na databázi od %1: %2. Zůstávají v žurnálu a odejdou, jakmile je databáze přijme.</numerusform>
            <numerusform>%n řádků čeká na databázi od %1: %2. Zůstávají v žurnálu a odejdou, jakmile je databáze přijme.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every row that waited is in the database now.</source>
        <translation>Každý čekající řádek je teď v databázi.</translation>
    </message>
    <message>
        <source>The database holds record %1 of this station (card %2 here) with other content already: the row stays in the journal and is not sent again in this run. Was the data folder restored from a backup?</source>
        <translation>Databáze už obsahuje záznam %1 této stanice (zde čip %2) s jiným obsahem: řádek zůstává v žurnálu a v tomto běhu se znovu neposílá. Nebyla datová složka obnovena ze zálohy?</translation>
    </message>
    <message>
        <source>The result file; none with --database alone.</source>
        <translation>Soubor výsledků; žádný při samotném --database.</translation>
    </message>
    <message>
        <source>Also writes every card, exactly once, into the table qtx_readout of this PostgreSQL database: a libpq connection string or URI, without a password (that goes in ~/.pgpass, PGPASSFILE or a pg_service file).</source>
        <translation>Zapisuje také každý čip právě jednou do tabulky qtx_readout této databáze PostgreSQL: připojovací řetězec libpq nebo URI, bez hesla (to patří do ~/.pgpass, do souboru PGPASSFILE nebo do souboru pg_service).</translation>
    </message>
    <message>
        <source>The station&apos;s name in the database&apos;s rows, unique among the event&apos;s stations (default: the computer&apos;s name).</source>
        <translation>Název stanice v řádcích databáze, jedinečný mezi stanicemi závodu (výchozí: název počítače).</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader; also a connection string that cannot be read or holds a password, and a table of another schema version</source>
        <translation>chyba použití: do čtečky nebylo nic posláno; také připojovací řetězec, který nelze přečíst nebo obsahuje heslo, a tabulka jiné verze schématu</translation>
    </message>
    <message>
        <source>some lines are in no file yet, or some rows not in the database yet: they wait in the journal for the next start</source>
        <translation>některé řádky zatím nejsou v žádném souboru nebo některé řádky databáze zatím nejsou v databázi: čekají v žurnálu na příští start</translation>
    </message>
    <message>
        <source>permanent takes one result file, a database (--database CONNINFO), or both.</source>
        <translation>permanent očekává jeden soubor výsledků, databázi (--database CONNINFO), nebo obojí.</translation>
    </message>
    <message>
        <source>--station needs a name.</source>
        <translation>--station potřebuje název.</translation>
    </message>
    <message>
        <source>--station names the station in a database: give --database as well.</source>
        <translation>--station pojmenovává stanici v databázi: zadejte také --database.</translation>
    </message>
    <message>
        <source>The station&apos;s record numbers cannot be kept: %1. No card is read.</source>
        <translation>Čísla záznamů stanice nelze vést: %1. Žádný čip se nečte.</translation>
    </message>
    <message>
        <source>The database&apos;s table is of another version: %1. The rows stay in the journal.</source>
        <translation>Tabulka databáze má jinou verzi: %1. Řádky zůstávají v žurnálu.</translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database; the next start of permanent --database sends it.</source>
        <translation>1 řádek čeká v žurnálu na databázi; příští spuštění permanent --database ho pošle.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database; the next start of permanent --database sends them.</source>
        <comment>rows left when permanent ends</comment>
        <translation>
            <numerusform>%n řádek čeká v žurnálu na databázi; příští spuštění permanent --database ho pošle.</numerusform>
            <numerusform>%n řádky čekají v žurnálu na databázi; příští spuštění permanent --database je pošle.</numerusform>
            <numerusform>%n řádků čeká v žurnálu na databázi; příští spuštění permanent --database je pošle.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database, read at %1; permanent --database sends it and says why it waits.</source>
        <translation>1 řádek čeká v žurnálu na databázi, přečten v %1; permanent --database ho pošle a řekne, proč čeká.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database, the oldest read at %1; permanent --database sends them and says why they wait.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n řádek čeká v žurnálu na databázi, přečten v %1; permanent --database ho pošle a řekne, proč čeká.</numerusform>
            <numerusform>%n řádky čekají v žurnálu na databázi, nejstarší přečten v %1; permanent --database je pošle a řekne, proč čekají.</numerusform>
            <numerusform>%n řádků čeká v žurnálu na databázi, nejstarší přečten v %1; permanent --database je pošle a řekne, proč čekají.</numerusform>
        </translation>
    </message>
    <message>
        <source>The station last said why they wait: %1</source>
        <translation>Poslední důvod čekání, který stanice uvedla: %1</translation>
    </message>
</context>
<context>
    <name>qtx::ReaderStatusLine</name>
    <message>
        <source>Reader status</source>
        <translation>Stav čtečky</translation>
    </message>
    <message>
        <source>Reader lock unusable</source>
        <translation>Zámek čtečky nelze použít</translation>
    </message>
</context>
<context>
    <name>qtx::TForm1</name>
    <message>
        <source>Punches</source>
        <translation>Ražení</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
</context>
</TS>
