<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
  The operator's texts of qtx-basic in Polish (pl).
  Written by hand, without a native speaker. If this is your language, please
  review it: the words should be those the timing software of your clubs uses
  (card, control, punch, readout, start, finish). docs/translating.md says how.
-->
<TS version="2.1" language="pl">
<context>
    <name>JournalTexts</name>
    <message>
        <source>The journal can be written again.</source>
        <translation>Dziennik znów można zapisywać.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: neither the journal (%2) nor the result file takes its lines. Present it again once one of them can.</source>
        <translation>Czytnik nie dał sygnału dla chipa %1: ani dziennik (%2), ani plik wyników nie przyjmuje jego linii. Przyłóż go ponownie, gdy któryś z nich będzie mógł.</translation>
    </message>
    <message>
        <source>The lines are in the result file, but the journal could not be emptied (%1); it is tried again. A later start writes none of them twice.</source>
        <translation>Linie są w pliku wyników, ale nie udało się opróżnić dziennika (%1); próba zostanie powtórzona. Późniejsze uruchomienie nie zapisze żadnej z nich dwa razy.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was kept as it is.</source>
        <translation>Dziennik z wcześniejszego przebiegu był uszkodzony; jego czytelne linie odzyskano, a sam dziennik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was moved to %1.</source>
        <translation>Dziennik z wcześniejszego przebiegu był uszkodzony; jego czytelne linie odzyskano, a sam dziennik przeniesiono do %1.</translation>
    </message>
    <message>
        <source>%1 is named as a journal but is not a file that can be read (a folder, a link or a pipe); it was left alone.</source>
        <translation>%1 nosi nazwę dziennika, ale nie jest plikiem, który można odczytać (to folder, dowiązanie lub potok); pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>The journal cannot be written (%1): each card&apos;s lines go straight into the result file before the reader signals. Should the program end between that write and the signal, nothing tells a later start of it: that card, presented again, gets a second line.</source>
        <translation>Nie można zapisać dziennika (%1): linie każdego chipa trafiają wprost do pliku wyników, zanim czytnik da sygnał. Jeśli program zakończy się między tym zapisem a sygnałem, późniejsze uruchomienie się o tym nie dowie: ten chip, przyłożony ponownie, dostanie drugą linię.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the journal failed (%2) and could not take back what went in, so a later start may write the card from there; its lines do not go into the result file as well. Present it again.</source>
        <translation>Czytnik nie dał sygnału dla chipa %1: dziennik zawiódł (%2) i nie mógł cofnąć tego, co do niego trafiło, więc późniejsze uruchomienie może zapisać chip stamtąd; jego linie nie trafiają zatem także do pliku wyników. Przyłóż go ponownie.</translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1; add it to the result file by hand.</source>
        <translation>1 linię z wcześniejszego przebiegu odzyskano do %1; dopisz ją ręcznie do pliku wyników.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1; add them to the result file by hand.</source>
        <translation>
            <numerusform>%n linię z wcześniejszego przebiegu odzyskano do %1; dopisz ją ręcznie do pliku wyników.</numerusform>
            <numerusform>%n linie z wcześniejszego przebiegu odzyskano do %1; dopisz je ręcznie do pliku wyników.</numerusform>
            <numerusform>%n linii z wcześniejszego przebiegu odzyskano do %1; dopisz je ręcznie do pliku wyników.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1.</source>
        <translation>1 linię z wcześniejszego przebiegu odzyskano do %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1.</source>
        <translation>
            <numerusform>%n linię z wcześniejszego przebiegu odzyskano do %1.</numerusform>
            <numerusform>%n linie z wcześniejszego przebiegu odzyskano do %1.</numerusform>
            <numerusform>%n linii z wcześniejszego przebiegu odzyskano do %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run was in its file already.</source>
        <translation>1 linia z wcześniejszego przebiegu była już w swoim pliku.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run were in their file already.</source>
        <translation>
            <numerusform>%n linia z wcześniejszego przebiegu była już w swoim pliku.</numerusform>
            <numerusform>%n linie z wcześniejszego przebiegu były już w swoim pliku.</numerusform>
            <numerusform>%n linii z wcześniejszego przebiegu było już w swoim pliku.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run could not be written anywhere; it stays in the journal for the next start.</source>
        <translation>1 linii z wcześniejszego przebiegu nie udało się nigdzie zapisać; zostaje w dzienniku do następnego uruchomienia.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run could not be written anywhere; they stay in the journal for the next start.</source>
        <translation>
            <numerusform>%n linii z wcześniejszego przebiegu nie udało się nigdzie zapisać; zostaje w dzienniku do następnego uruchomienia.</numerusform>
            <numerusform>%n linii z wcześniejszego przebiegu nie udało się nigdzie zapisać; zostają w dzienniku do następnego uruchomienia.</numerusform>
            <numerusform>%n linii z wcześniejszego przebiegu nie udało się nigdzie zapisać; zostają w dzienniku do następnego uruchomienia.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an ended run waits in its journal for %1; the next permanent reader writes it there.</source>
        <translation>1 linia zakończonego przebiegu czeka w jego dzienniku na %1; następny stały odczyt ją tam zapisze.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an ended run wait in its journal for %1; the next permanent reader writes them there.</source>
        <translation>
            <numerusform>%n linia zakończonego przebiegu czeka w jego dzienniku na %1; następny stały odczyt ją tam zapisze.</numerusform>
            <numerusform>%n linie zakończonego przebiegu czekają w jego dzienniku na %1; następny stały odczyt je tam zapisze.</numerusform>
            <numerusform>%n linii zakończonego przebiegu czeka w jego dzienniku na %1; następny stały odczyt je tam zapisze.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines of an earlier run were recovered into %1; add them to the result file by hand, unless that is done already.</source>
        <translation>Linie z wcześniejszego przebiegu odzyskano do %1; dopisz je ręcznie do pliku wyników, jeśli jeszcze tego nie zrobiono.</translation>
    </message>
    <message>
        <source>The journal %1 can only be read (its folder is read-only): its lines wait in it until it can be written.</source>
        <translation>Dziennik %1 można tylko odczytać (jego folder jest tylko do odczytu): jego linie czekają w nim, dopóki nie da się do niego zapisać.</translation>
    </message>
</context>
<context>
    <name>MainWindowLayout</name>
    <message>
        <source>Format Card</source>
        <translation>Formatuj chip</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Kolejny</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>Odczytaj chip</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>PK</translation>
    </message>
    <message>
        <source>Control number</source>
        <translation>Numer PK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>BatChk</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Result file</source>
        <translation>Plik wyników</translation>
    </message>
    <message>
        <source>Choose result file</source>
        <translation>Wybierz plik wyników</translation>
    </message>
    <message>
        <source>SI reader format</source>
        <translation>Format czytnika SI</translation>
    </message>
    <message>
        <source>QTX event centre format </source>
        <translation>Format centrum QTX </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>PendingLinesQuestion</name>
    <message>
        <source>No result file is chosen yet.</source>
        <translation>Nie wybrano jeszcze pliku wyników.</translation>
    </message>
    <message>
        <source>Result file: %1</source>
        <translation>Plik wyników: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the permanent reader are not yet in the result file.</source>
        <translation>
            <numerusform>%n linia stałego odczytu nie jest jeszcze w pliku wyników.</numerusform>
            <numerusform>%n linie stałego odczytu nie są jeszcze w pliku wyników.</numerusform>
            <numerusform>%n linii stałego odczytu nie ma jeszcze w pliku wyników.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write them now, close without them, or keep the program open?</source>
        <translation>Zapisać je teraz, zamknąć bez nich czy zostawić program otwarty?</translation>
    </message>
    <message>
        <source>Write now</source>
        <translation>Zapisz teraz</translation>
    </message>
    <message>
        <source>Close without them</source>
        <translation>Zamknij bez nich</translation>
    </message>
    <message>
        <source>The lines could not be written to %1. The window stays open so that you can choose another result file.</source>
        <translation>Nie udało się zapisać linii do %1. Okno pozostaje otwarte, aby można było wybrać inny plik wyników.</translation>
    </message>
    <message>
        <source>the result file</source>
        <translation>plik wyników</translation>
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
        <translation>stanowisko odczytu</translation>
    </message>
    <message>
        <source>qtx-basic-cli permanent</source>
        <translation>qtx-basic-cli permanent</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>inny program</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>użytkownik %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>%1 reads cards permanently</source>
        <translation>%1 stale odczytuje chipy</translation>
    </message>
    <message>
        <source>%1 reads cards into %2</source>
        <translation>%1 odczytuje chipy do %2</translation>
    </message>
    <message>
        <source>Permanent reader: %1.</source>
        <translation>Stały odczyt: %1.</translation>
    </message>
    <message>
        <source>A permanent reader already runs: %1. A second one does not start, so that no card is read twice.</source>
        <translation>Stały odczyt już działa: %1. Drugi nie zostanie uruchomiony, aby żaden chip nie został odczytany dwa razy.</translation>
    </message>
    <message>
        <source>%1 kept the reader busy; the click was not carried out</source>
        <translation>czytnik był zajęty (%1); kliknięcie nie zostało wykonane</translation>
    </message>
    <message>
        <source>No permanent reader starts: who reads cards permanently on this machine cannot be established, because %1.</source>
        <translation>Stały odczyt nie zostanie uruchomiony: nie da się ustalić, kto na tym komputerze stale odczytuje chipy, ponieważ %1.</translation>
    </message>
</context>
<context>
    <name>PermanentReaderPort</name>
    <message>
        <source>Start</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Lines wait: another program holds the result file. Close it there.</source>
        <translation>Linie czekają: inny program trzyma plik wyników. Zamknij go tam.</translation>
    </message>
    <message>
        <source>Lines wait: the result file cannot be opened. Check that its folder is there and that you may write in it.</source>
        <translation>Linie czekają: nie można otworzyć pliku wyników. Sprawdź, czy jego folder istnieje i czy możesz w nim zapisywać.</translation>
    </message>
    <message>
        <source>Lines wait: the result file could not be written; the disk may be full.</source>
        <translation>Linie czekają: nie udało się zapisać pliku wyników; dysk może być pełny.</translation>
    </message>
    <message>
        <source>The reader did not signal card %1; its lines are kept. Present it again.</source>
        <translation>Czytnik nie dał sygnału dla chipa %1; jego linie są zachowane. Przyłóż go ponownie.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines wait for the result file.</source>
        <translation>Chip %1 przyłożony ponownie: jego linie czekają na plik wyników.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the recovery file %2.</source>
        <translation>Chip %1 przyłożony ponownie: jego linie są w pliku awaryjnym %2.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the result file.</source>
        <translation>Chip %1 przyłożony ponownie: jego linie są w pliku wyników.</translation>
    </message>
    <message>
        <source>The lines that waited are in the result file now.</source>
        <translation>Czekające linie są teraz w pliku wyników.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc wraz z opcjami właściwymi dla Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po „%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po „%1”.</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ReaderTexts</name>
    <message>
        <source>Reader ready</source>
        <translation>Czytnik gotowy</translation>
    </message>
    <message>
        <source>No reader found</source>
        <translation>Nie znaleziono czytnika</translation>
    </message>
    <message>
        <source>Reader found but cannot be opened</source>
        <translation>Czytnik znaleziony, ale nie można go otworzyć</translation>
    </message>
    <message>
        <source>The reader is plugged in, but this user may not open it. Check that the access rule 70-qtx-reader.rules is installed, then log out and in again, or plug the reader in again. The user guide&apos;s section &quot;Access to the reader (Linux)&quot; tells more.</source>
        <translation>Czytnik jest podłączony, ale ten użytkownik nie może go otworzyć. Sprawdź, czy reguła dostępu 70-qtx-reader.rules jest zainstalowana, potem wyloguj się i zaloguj ponownie albo podłącz czytnik ponownie. Więcej mówi rozdział „Access to the reader (Linux)” podręcznika użytkownika.</translation>
    </message>
    <message>
        <source>The reader is plugged in, but it could not be opened: another program, such as a tool that talks to the reader, has opened it for itself alone, or the reader was unplugged just then. Close that program; if that does not help, plug the reader in again.</source>
        <translation>Czytnik jest podłączony, ale nie udało się go otworzyć: inny program, na przykład narzędzie komunikujące się z czytnikiem, otworzył go wyłącznie dla siebie, albo czytnik właśnie odłączono. Zamknij ten program; jeśli to nie pomoże, podłącz czytnik ponownie.</translation>
    </message>
</context>
<context>
    <name>ResultPath</name>
    <message>
        <source>%1 is a folder; the result file has to be a file. Add the file&apos;s name.</source>
        <translation>%1 jest folderem; plik wyników musi być plikiem. Dodaj nazwę pliku.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket) and keeps no lines. Choose a file.</source>
        <translation>%1 nie jest zwykłym plikiem (to urządzenie, potok lub gniazdo) i nie przechowuje linii. Wybierz plik.</translation>
    </message>
    <message>
        <source>%1 lies in %2, where the system shows its devices and its own state; it keeps no files. Choose a file on a disk.</source>
        <translation>%1 leży w %2, gdzie system pokazuje swoje urządzenia i własny stan; nie przechowuje się tam plików. Wybierz plik na dysku.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Exit codes:
</source>
        <translation>Kody wyjścia:
</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader</source>
        <translation>błąd użycia: nic nie wysłano do czytnika</translation>
    </message>
    <message>
        <source>no reader, or a reader that cannot be opened</source>
        <translation>brak czytnika albo czytnika nie można otworzyć</translation>
    </message>
    <message>
        <source>the reader stayed busy with another program</source>
        <translation>czytnik pozostał zajęty przez inny program</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Polecenia:
</translation>
    </message>
    <message>
        <source>Run %1 --help for the commands.</source>
        <translation>Uruchom %1 --help, aby zobaczyć polecenia.</translation>
    </message>
    <message>
        <source>done: the reader signalled</source>
        <translation>wykonano: czytnik dał sygnał</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost</source>
        <translation>nie wykonano: brak chipa, chip przesunięty, komórka niezweryfikowana, utracono czytnik</translation>
    </message>
    <message>
        <source>The QTX desk reader from the command line.</source>
        <translation>Biurkowy czytnik QTX z wiersza poleceń.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Polecenie do wykonania.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Nie podano polecenia.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Nieznane polecenie „%1”.</translation>
    </message>
    <message>
        <source>Formats the card on the reader as a blank card numbered NUMBER.</source>
        <translation>Formatuje chip na czytniku jako pusty chip o numerze NUMBER.</translation>
    </message>
    <message>
        <source>The card number, 0 to %1.</source>
        <translation>Numer chipa, od 0 do %1.</translation>
    </message>
    <message>
        <source>format takes one card number, a whole number from 0 to %1.</source>
        <translation>format oczekuje jednego numeru chipa, liczby całkowitej od 0 do %1.</translation>
    </message>
    <message>
        <source>The card number %1 is out of range: a card holds 0 to %2.</source>
        <translation>Numer chipa %1 jest poza zakresem: chip ma numer od 0 do %2.</translation>
    </message>
    <message>
        <source>The card was not formatted: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Chip nie został sformatowany: brak chipa na czytniku albo został przesunięty. Połóż go płasko na czytniku i uruchom polecenie ponownie.</translation>
    </message>
    <message>
        <source>A folder lies at the result file&apos;s place %1; the lines wait. Move it away.</source>
        <translation>W miejscu pliku wyników %1 leży folder; linie czekają. Przenieś go.</translation>
    </message>
    <message>
        <source>Something other than a file (a device, a pipe or a socket) lies at the result file&apos;s place %1; the lines wait. Put the file back.</source>
        <translation>W miejscu pliku wyników %1 leży coś innego niż plik (urządzenie, potok lub gniazdo); linie czekają. Przywróć plik.</translation>
    </message>
    <message>
        <source>The result file %1 lies on a file system that is mounted read-only; the lines wait. Mount it for writing.</source>
        <translation>Plik wyników %1 leży w systemie plików zamontowanym tylko do odczytu; linie czekają. Zamontuj go do zapisu.</translation>
    </message>
    <message>
        <source>The result file %1 is held by another program (an office suite or another program that writes to it); its lines wait. Close it there.</source>
        <translation>Plik wyników %1 jest trzymany przez inny program (pakiet biurowy lub inny program, który do niego zapisuje); jego linie czekają. Zamknij go tam.</translation>
    </message>
    <message>
        <source>The folder %1 of the result file is missing; the lines wait. Create it.</source>
        <translation>Brakuje folderu %1 pliku wyników; linie czekają. Utwórz go.</translation>
    </message>
    <message>
        <source>The result file %1 has gone since the lines before went into it; the lines wait for it to come back. Put it back.</source>
        <translation>Plik wyników %1 zniknął, odkąd trafiły do niego poprzednie linie; linie czekają na jego powrót. Przywróć go.</translation>
    </message>
    <message>
        <source>No permission to write the result file %1; the lines wait. Let this user write it.</source>
        <translation>Brak uprawnień do zapisu pliku wyników %1; linie czekają. Pozwól temu użytkownikowi go zapisywać.</translation>
    </message>
    <message>
        <source>The result file %1 cannot be opened; another program may hold it. The lines wait.</source>
        <translation>Nie można otworzyć pliku wyników %1; może trzyma go inny program. Linie czekają.</translation>
    </message>
    <message>
        <source>The result file %1 could not be written; the disk may be full. The lines wait. Make room on the disk.</source>
        <translation>Nie udało się zapisać pliku wyników %1; dysk może być pełny. Linie czekają. Zwolnij miejsce na dysku.</translation>
    </message>
    <message>
        <source>The computer could not be kept awake and may go to sleep while the permanent reader runs; turn automatic sleep off in its power settings.</source>
        <translation>Nie udało się utrzymać komputera w stanie czuwania i może on zasnąć podczas stałego odczytu; wyłącz automatyczne usypianie w jego ustawieniach zasilania.</translation>
    </message>
    <message>
        <source>Reads every card presented from now on once and appends its lines to FILE, until ended by a signal or Ctrl+C.</source>
        <translation>Od teraz odczytuje raz każdy przyłożony chip i dopisuje jego linie do FILE, dopóki nie zakończy tego sygnał lub Ctrl+C.</translation>
    </message>
    <message>
        <source>event-centre (one line a card, the default) or si-reader (one line a punch).</source>
        <translation>event-centre (jedna linia na chip, domyślnie) lub si-reader (jedna linia na potwierdzenie).</translation>
    </message>
    <message>
        <source>--format is event-centre or si-reader.</source>
        <translation>--format oczekuje event-centre lub si-reader.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1; it is in %2. Add it to the result file by hand.</source>
        <translation>1 linii nie udało się zapisać do %1; jest w %2. Dopisz ją ręcznie do pliku wyników.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1; they are in %2. Add them to the result file by hand.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n linii nie udało się zapisać do %1; jest w %2. Dopisz ją ręcznie do pliku wyników.</numerusform>
            <numerusform>%n linii nie udało się zapisać do %1; są w %2. Dopisz je ręcznie do pliku wyników.</numerusform>
            <numerusform>%n linii nie udało się zapisać do %1; są w %2. Dopisz je ręcznie do pliku wyników.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line could not be written to %1, nor to a recovery file; it stays in the journal, and the next start writes it.</source>
        <translation>1 linii nie udało się zapisać ani do %1, ani do pliku awaryjnego; zostaje w dzienniku, a następne uruchomienie ją zapisze.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1, nor to a recovery file; they stay in the journal, and the next start writes them.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n linii nie udało się zapisać ani do %1, ani do pliku awaryjnego; zostaje w dzienniku, a następne uruchomienie ją zapisze.</numerusform>
            <numerusform>%n linii nie udało się zapisać ani do %1, ani do pliku awaryjnego; zostają w dzienniku, a następne uruchomienie je zapisze.</numerusform>
            <numerusform>%n linii nie udało się zapisać ani do %1, ani do pliku awaryjnego; zostają w dzienniku, a następne uruchomienie je zapisze.</numerusform>
        </translation>
    </message>
    <message>
        <source>a setup card</source>
        <translation>chipem ustawień</translation>
    </message>
    <message>
        <source>a command card (switch on)</source>
        <translation>chipem poleceń (włączenie)</translation>
    </message>
    <message>
        <source>a command card (switch off)</source>
        <translation>chipem poleceń (wyłączenie)</translation>
    </message>
    <message>
        <source>a command card (battery check)</source>
        <translation>chipem poleceń (kontrola baterii)</translation>
    </message>
    <message>
        <source>a punch card</source>
        <translation>chipem zawodnika</translation>
    </message>
    <message>
        <source>Reads the card on the reader: a line Card TAB number, then one line a punch, label TAB time.</source>
        <translation>Odczytuje chip na czytniku: linia Card TAB numer, potem jedna linia na potwierdzenie, etykieta TAB czas.</translation>
    </message>
    <message>
        <source>Prints one JSON object: {&quot;card&quot;: number, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</source>
        <translation>Wypisuje jeden obiekt JSON: {&quot;card&quot;: numer, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</translation>
    </message>
    <message>
        <source>read takes no arguments besides --json.</source>
        <translation>read nie przyjmuje argumentów poza --json.</translation>
    </message>
    <message>
        <source>Card %1 is %2, not a punch card: it holds no punches. The reader did not signal.</source>
        <translation>Chip %1 jest %2, nie chipem zawodnika: nie ma potwierdzeń. Czytnik nie dał sygnału.</translation>
    </message>
    <message>
        <source>The card could not be read: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Nie udało się odczytać chipa: brak chipa na czytniku albo został przesunięty. Połóż go płasko na czytniku i uruchom polecenie ponownie.</translation>
    </message>
    <message>
        <source>not done: no card, card moved, reader lost, or a setup or command card, which holds no punches</source>
        <translation>nie wykonano: brak chipa, chip przesunięty, utracono czytnik albo chip ustawień lub poleceń, który nie ma potwierdzeń</translation>
    </message>
    <message>
        <source>The reader is busy with another program. Run the command again once that program is done.</source>
        <translation>Czytnik jest zajęty przez inny program. Uruchom polecenie ponownie, gdy ten program skończy.</translation>
    </message>
    <message>
        <source>. Plug the reader in and run the command again.</source>
        <translation>. Podłącz czytnik i uruchom polecenie ponownie.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a setup card, then counts down to the unit time; the reader signals at 0.</source>
        <translation>Zmienia chip na czytniku w chip ustawień, a potem odlicza do czasu stacji; przy 0 czytnik daje sygnał.</translation>
    </message>
    <message>
        <source>control NUMBER (0 to %1), clear, start or finish.</source>
        <translation>control NUMBER (od 0 do %1), clear, start lub finish.</translation>
    </message>
    <message>
        <source>setup takes control NUMBER, clear, start or finish.</source>
        <translation>setup oczekuje control NUMBER, clear, start lub finish.</translation>
    </message>
    <message>
        <source>The control number is a whole number from 0 to %1.</source>
        <translation>Numer PK to liczba całkowita od 0 do %1.</translation>
    </message>
    <message>
        <source>The setup card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Chip ustawień nie został zapisany: brak chipa na czytniku albo został przesunięty. Połóż go płasko na czytniku i uruchom polecenie ponownie.</translation>
    </message>
    <message>
        <source>The countdown was ended before 0; the reader did not signal. Run the command again to set the unit up.</source>
        <translation>Odliczanie zakończono przed 0; czytnik nie dał sygnału. Uruchom polecenie ponownie, aby ustawić stację.</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost, or the countdown ended before 0</source>
        <translation>nie wykonano: brak chipa, chip przesunięty, komórka niezweryfikowana, utracono czytnik albo odliczanie skończyło się przed 0</translation>
    </message>
    <message>
        <source>. Plug the reader in; the permanent reader goes on looking for it.</source>
        <translation>. Podłącz czytnik; stały odczyt wciąż go szuka.</translation>
    </message>
    <message>
        <source> The permanent reader goes on trying.</source>
        <translation> Stały odczyt próbuje dalej.</translation>
    </message>
    <message>
        <source>Reader ready again; the permanent reader reads on.</source>
        <translation>Czytnik znów gotowy; stały odczyt czyta dalej.</translation>
    </message>
    <message>
        <source>The reader is free again after %1 s; the permanent reader reads on.</source>
        <translation>Czytnik jest znów wolny po %1 s; stały odczyt czyta dalej.</translation>
    </message>
    <message>
        <source>The reader is held by another program%1; the permanent reader keeps trying until it is free.</source>
        <translation>Czytnik jest zajęty przez inny program%1; stały odczyt próbuje, dopóki się nie zwolni.</translation>
    </message>
    <message>
        <source>The reader has been held by another program%1 for %2 s; the permanent reader keeps trying.</source>
        <translation>Czytnik jest zajęty przez inny program%1 od %2 s; stały odczyt próbuje dalej.</translation>
    </message>
    <message>
        <source>process %1</source>
        <comment>the program that holds the reader</comment>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>Tells whether the reader is ready.</source>
        <translation>Mówi, czy czytnik jest gotowy.</translation>
    </message>
    <message>
        <source>status takes no arguments.</source>
        <translation>status nie przyjmuje argumentów.</translation>
    </message>
    <message>
        <source>the reader is ready</source>
        <translation>czytnik jest gotowy</translation>
    </message>
    <message>
        <source>Makes the card on the reader a command card: units switch on or off, or check their battery.</source>
        <translation>Zmienia chip na czytniku w chip poleceń: stacje włączają się lub wyłączają albo sprawdzają baterię.</translation>
    </message>
    <message>
        <source>on, off or battery.</source>
        <translation>on, off lub battery.</translation>
    </message>
    <message>
        <source>command takes on, off or battery.</source>
        <translation>command oczekuje on, off lub battery.</translation>
    </message>
    <message>
        <source>The command card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Chip poleceń nie został zapisany: brak chipa na czytniku albo został przesunięty. Połóż go płasko na czytniku i uruchom polecenie ponownie.</translation>
    </message>
    <message>
        <source>No permanent reader starts: this user has no home folder and XDG_DATA_HOME is not set, so the journal of signalled cards would have no place where the next start finds it.</source>
        <translation>Stały odczyt nie zostanie uruchomiony: ten użytkownik nie ma folderu domowego, a XDG_DATA_HOME nie jest ustawione, więc dziennik chipów z sygnałem nie miałby miejsca, w którym następne uruchomienie go znajdzie.</translation>
    </message>
    <message>
        <source>done: the reader signalled (permanent: every card&apos;s lines are in the result file)</source>
        <translation>wykonano: czytnik dał sygnał (permanent: linie każdego chipa są w pliku wyników)</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost
     (read: a setup or command card; permanent: some lines are in a recovery file)</source>
        <translation>nie wykonano: brak chipa, chip przesunięty, komórka niezweryfikowana, utracono czytnik
     (read: chip ustawień lub poleceń; permanent: część linii jest w pliku awaryjnym)</translation>
    </message>
    <message>
        <source>some lines are in no file yet: they wait in the journal for the next start</source>
        <translation>część linii nie jest jeszcze w żadnym pliku: czekają w dzienniku na następne uruchomienie</translation>
    </message>
    <message>
        <source>some cards were not signalled and their lines are in no file: present them again</source>
        <translation>część chipów nie dostała sygnału, a ich linii nie ma w żadnym pliku: przyłóż je ponownie</translation>
    </message>
    <message>
        <source>Permanent reading could be taken now; the station reads cards.</source>
        <translation>Stały odczyt jest teraz wolny; stanowisko odczytu czyta chipy.</translation>
    </message>
    <message>
        <source>The station tries again every %1 s, and says this again every minute while it lasts.</source>
        <translation>Stanowisko odczytu próbuje ponownie co %1 s i powtarza ten komunikat co minutę, dopóki to trwa.</translation>
    </message>
    <message>
        <source>its lines wait in the journal for the result file.</source>
        <translation>jego linie czekają w dzienniku na plik wyników.</translation>
    </message>
    <message>
        <source>its lines are in the recovery file %1: add them to the result file by hand.</source>
        <translation>jego linie są w pliku awaryjnym %1: dodaj je ręcznie do pliku wyników.</translation>
    </message>
    <message>
        <source>its lines are in the result file %1.</source>
        <translation>jego linie są w pliku wyników %1.</translation>
    </message>
    <message>
        <source>Card %1 was presented again and signalled, with no second line; %2</source>
        <translation>Chip %1 przyłożono ponownie i czytnik dał sygnał, bez drugiej linii; %2</translation>
    </message>
    <message>
        <source>Card %1 was presented again but not signalled: present it once more. No second line; %2</source>
        <translation>Chip %1 przyłożono ponownie, ale czytnik nie dał sygnału: przyłóż go jeszcze raz. Bez drugiej linii; %2</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the reader went away or did not take the signal. Its lines are kept; present it again as the next card, and it is signalled without a second line.</source>
        <translation>Czytnik nie dał sygnału dla chipa %1: zniknął lub nie przyjął sygnału. Jego linie są zachowane; przyłóż go ponownie jako następny chip, a dostanie sygnał bez drugiej linii.</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file</source>
        <translation>linie każdego chipa są w pliku wyników</translation>
    </message>
    <message>
        <source>some lines are in a recovery file, named on standard error</source>
        <translation>część linii jest w pliku awaryjnym, który podaje standardowe wyjście błędów</translation>
    </message>
    <message>
        <source>another permanent reader runs on this computer, or who reads permanently cannot be established</source>
        <translation>na tym komputerze działa już inny stały odczyt lub nie można ustalić, kto prowadzi stały odczyt</translation>
    </message>
    <message>
        <source>Card %1 was never signalled; its lines are kept. Presented again as the next card to a permanent reader, it is signalled without a second line.</source>
        <translation>Chip %1 nigdy nie dostał sygnału; jego linie są zachowane. Przyłożony ponownie jako następny chip do stałego odczytu dostanie sygnał bez drugiej linii.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were never signalled: %1. Their lines are kept; presented again as the next card to a permanent reader, each is signalled without a second line.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n chip nigdy nie dostał sygnału: %1. Jego linie są zachowane; przyłożony ponownie jako następny chip do stałego odczytu dostanie sygnał bez drugiej linii.</numerusform>
            <numerusform>%n chipy nigdy nie dostały sygnału: %1. Ich linie są zachowane; każdy przyłożony ponownie jako następny chip do stałego odczytu dostanie sygnał bez drugiej linii.</numerusform>
            <numerusform>%n chipów nigdy nie dostało sygnału: %1. Ich linie są zachowane; każdy przyłożony ponownie jako następny chip do stałego odczytu dostanie sygnał bez drugiej linii.</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 was not signalled and its lines are in no file: present it again to a permanent reader.</source>
        <translation>Chip %1 nie dostał sygnału, a jego linii nie ma w żadnym pliku: przyłóż go ponownie do stałego odczytu.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were not signalled and their lines are in no file: %1. Present them again to a permanent reader.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n chip nie dostał sygnału, a jego linii nie ma w żadnym pliku: %1. Przyłóż go ponownie do stałego odczytu.</numerusform>
            <numerusform>%n chipy nie dostały sygnału, a ich linii nie ma w żadnym pliku: %1. Przyłóż je ponownie do stałego odczytu.</numerusform>
            <numerusform>%n chipów nie dostało sygnału, a ich linii nie ma w żadnym pliku: %1. Przyłóż je ponownie do stałego odczytu.</numerusform>
        </translation>
    </message>
    <message>
        <source>done, but standard output could not be written
     (read: the card was read and signalled, its text not printed)</source>
        <translation>wykonano, ale nie udało się zapisać na standardowe wyjście
     (read: chip odczytano i czytnik dał sygnał, jego tekstu nie wypisano)</translation>
    </message>
    <message>
        <source>1 message could not be written to standard error, which was not read; it was left out.</source>
        <translation>1 komunikatu nie udało się zapisać na standardowe wyjście błędów, którego nikt nie czytał; pominięto go.</translation>
    </message>
    <message numerus="yes">
        <source>%n messages could not be written to standard error, which was not read; they were left out.</source>
        <comment>messages left out</comment>
        <translation>
            <numerusform>%n komunikatu nie udało się zapisać na standardowe wyjście błędów, którego nikt nie czytał; pominięto go.</numerusform>
            <numerusform>%n komunikatów nie udało się zapisać na standardowe wyjście błędów, którego nikt nie czytał; pominięto je.</numerusform>
            <numerusform>%n komunikatów nie udało się zapisać na standardowe wyjście błędów, którego nikt nie czytał; pominięto je.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row could not be printed on standard output, which was not read; it was left out. Its card was read as ever.</source>
        <translation>1 linii nie udało się wypisać na standardowe wyjście, którego nikt nie czytał; pominięto ją. Jej chip odczytano jak zawsze.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows could not be printed on standard output, which was not read; they were left out. Their cards were read as ever.</source>
        <comment>rows left out</comment>
        <translation>
            <numerusform>%n linii nie udało się wypisać na standardowe wyjście, którego nikt nie czytał; pominięto ją. Jej chip odczytano jak zawsze.</numerusform>
            <numerusform>%n linii nie udało się wypisać na standardowe wyjście, którego nikt nie czytał; pominięto je. Ich chipy odczytano jak zawsze.</numerusform>
            <numerusform>%n linii nie udało się wypisać na standardowe wyjście, którego nikt nie czytał; pominięto je. Ich chipy odczytano jak zawsze.</numerusform>
        </translation>
    </message>
    <message>
        <source>Standard output cannot be written (%1); the rows are not printed from now on. The cards are read as ever.</source>
        <translation>Nie można zapisywać na standardowe wyjście (%1); od teraz linie nie są wypisywane. Chipy są odczytywane jak zawsze.</translation>
    </message>
    <message>
        <source>the program was made to end before it was read</source>
        <translation>program zakończono, zanim je odczytano</translation>
    </message>
    <message>
        <source>Standard output could not be written (%1); what the command printed is lost.</source>
        <translation>Nie udało się zapisać na standardowe wyjście (%1); to, co polecenie wypisało, przepadło.</translation>
    </message>
    <message>
        <source>the card was read and the reader signalled, but its text could not be printed</source>
        <translation>chip odczytano i czytnik dał sygnał, ale nie udało się wypisać jego tekstu</translation>
    </message>
    <message>
        <source>Card %1 was read and the reader signalled, but its text could not be printed: standard output could not be written (%2). Read the card again.</source>
        <translation>Chip %1 odczytano i czytnik dał sygnał, ale nie udało się wypisać jego tekstu: nie udało się zapisać na standardowe wyjście (%2). Odczytaj chip ponownie.</translation>
    </message>
    <message>
        <source>done, but standard output could not be written</source>
        <translation>wykonano, ale nie udało się zapisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>the reader is ready, but standard output could not be written</source>
        <translation>czytnik jest gotowy, ale nie udało się zapisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file, but standard output could not be written</source>
        <translation>linie każdego chipa są w pliku wyników, ale nie udało się zapisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>database init CONNINFO: makes the table qtx_readout that the stations write into, for the event&apos;s administrator; what is there already stays.</source>
        <translation>database init CONNINFO: tworzy tabelę qtx_readout, do której zapisują stanowiska, dla administratora zawodów; to, co już istnieje, zostaje.</translation>
    </message>
    <message>
        <source>What to do: init.</source>
        <translation>Co zrobić: init.</translation>
    </message>
    <message>
        <source>The database: a libpq connection string or URI, without a password.</source>
        <translation>Baza danych: ciąg połączenia libpq lub URI, bez hasła.</translation>
    </message>
    <message>
        <source>the table is there, of this version</source>
        <translation>tabela jest, w tej wersji</translation>
    </message>
    <message>
        <source>the database could not be reached or refused the table</source>
        <translation>nie udało się połączyć z bazą danych albo odrzuciła tabelę</translation>
    </message>
    <message>
        <source>usage error, a connection string that cannot be read or holds a password, or a table of another schema version</source>
        <translation>błąd użycia, ciąg połączenia, którego nie da się odczytać lub który zawiera hasło, albo tabela innej wersji schematu</translation>
    </message>
    <message>
        <source>database takes init and a connection string.</source>
        <translation>database przyjmuje init i ciąg połączenia.</translation>
    </message>
    <message>
        <source>The table could not be made: %1</source>
        <translation>Nie udało się utworzyć tabeli: %1</translation>
    </message>
    <message>
        <source>The table qtx_readout is ready (schema version %1).</source>
        <translation>Tabela qtx_readout jest gotowa (wersja schematu %1).</translation>
    </message>
    <message>
        <source>1 row waits for the database since %1: %2. It stays in the journal and goes as soon as the database takes it.</source>
        <translation>1 wiersz czeka na bazę danych od %1: %2. Zostaje w dzienniku i zostanie wysłany, gdy tylko baza danych go przyjmie.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait for the database since %1: %2. They stay in the journal and go as soon as the database takes them.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n wiersz czeka na bazę danych od %1: %2. Zostaje w dzienniku i zostanie wysłany, gdy tylko baza danych go przyjmie.</numerusform>
            <numerusform>%n wiersze czekają na bazę danych od %1: %2. Zostają w dzienniku i zostaną wysłane, gdy tylko baza danych je przyjmie.</numerusform>
            <numerusform>%n wierszy czeka na bazę danych od %1: %2. Zostają w dzienniku i zostaną wysłane, gdy tylko baza danych je przyjmie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every row that waited is in the database now.</source>
        <translation>Każdy czekający wiersz jest teraz w bazie danych.</translation>
    </message>
    <message>
        <source>The database holds record %1 of this station (card %2 here) with other content already: the row stays in the journal and is not sent again in this run. Was the data folder restored from a backup?</source>
        <translation>Baza danych ma już rekord %1 tego stanowiska (tutaj chip %2) z inną treścią: wiersz zostaje w dzienniku i nie jest ponownie wysyłany w tym uruchomieniu. Czy folder danych przywrócono z kopii zapasowej?</translation>
    </message>
    <message>
        <source>The result file; none with --database alone.</source>
        <translation>Plik wyników; żadnego przy samym --database.</translation>
    </message>
    <message>
        <source>Also writes every card, exactly once, into the table qtx_readout of this PostgreSQL database: a libpq connection string or URI, without a password (that goes in ~/.pgpass, PGPASSFILE or a pg_service file).</source>
        <translation>Zapisuje też każdy chip dokładnie raz do tabeli qtx_readout tej bazy PostgreSQL: ciąg połączenia libpq lub URI, bez hasła (to należy do ~/.pgpass, pliku PGPASSFILE albo pliku pg_service).</translation>
    </message>
    <message>
        <source>The station&apos;s name in the database&apos;s rows, unique among the event&apos;s stations (default: the computer&apos;s name).</source>
        <translation>Nazwa stanowiska w wierszach bazy danych, niepowtarzalna wśród stanowisk zawodów (domyślnie: nazwa komputera).</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader; also a connection string that cannot be read or holds a password, and a table of another schema version</source>
        <translation>błąd użycia: nic nie wysłano do czytnika; także ciąg połączenia, którego nie da się odczytać lub który zawiera hasło, oraz tabela innej wersji schematu</translation>
    </message>
    <message>
        <source>some lines are in no file yet, or some rows not in the database yet: they wait in the journal for the next start</source>
        <translation>część linii nie jest jeszcze w żadnym pliku albo część wierszy nie jest jeszcze w bazie danych: czekają w dzienniku na następne uruchomienie</translation>
    </message>
    <message>
        <source>permanent takes one result file, a database (--database CONNINFO), or both.</source>
        <translation>permanent przyjmuje jeden plik wyników, bazę danych (--database CONNINFO) albo oba.</translation>
    </message>
    <message>
        <source>--station needs a name.</source>
        <translation>--station wymaga nazwy.</translation>
    </message>
    <message>
        <source>--station names the station in a database: give --database as well.</source>
        <translation>--station nazywa stanowisko w bazie danych: podaj też --database.</translation>
    </message>
    <message>
        <source>The station&apos;s record numbers cannot be kept: %1. No card is read.</source>
        <translation>Nie da się prowadzić numerów rekordów stanowiska: %1. Żaden chip nie jest odczytywany.</translation>
    </message>
    <message>
        <source>The database&apos;s table is of another version: %1. The rows stay in the journal.</source>
        <translation>Tabela bazy danych ma inną wersję: %1. Wiersze zostają w dzienniku.</translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database; the next start of permanent --database sends it.</source>
        <translation>1 wiersz czeka w dzienniku na bazę danych; następne uruchomienie permanent --database go wyśle.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database; the next start of permanent --database sends them.</source>
        <comment>rows left when permanent ends</comment>
        <translation>
            <numerusform>%n wiersz czeka w dzienniku na bazę danych; następne uruchomienie permanent --database go wyśle.</numerusform>
            <numerusform>%n wiersze czekają w dzienniku na bazę danych; następne uruchomienie permanent --database je wyśle.</numerusform>
            <numerusform>%n wierszy czeka w dzienniku na bazę danych; następne uruchomienie permanent --database je wyśle.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database, read at %1; permanent --database sends it and says why it waits.</source>
        <translation>1 wiersz czeka w dzienniku na bazę danych, odczytany o %1; permanent --database go wyśle i powie, dlaczego czeka.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database, the oldest read at %1; permanent --database sends them and says why they wait.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n wiersz czeka w dzienniku na bazę danych, odczytany o %1; permanent --database go wyśle i powie, dlaczego czeka.</numerusform>
            <numerusform>%n wiersze czekają w dzienniku na bazę danych, najstarszy odczytany o %1; permanent --database je wyśle i powie, dlaczego czekają.</numerusform>
            <numerusform>%n wierszy czeka w dzienniku na bazę danych, najstarszy odczytany o %1; permanent --database je wyśle i powie, dlaczego czekają.</numerusform>
        </translation>
    </message>
    <message>
        <source>The station last said why they wait: %1</source>
        <translation>Ostatni powód oczekiwania podany przez stanowisko odczytu: %1</translation>
    </message>
</context>
<context>
    <name>qtx::ReaderStatusLine</name>
    <message>
        <source>Reader status</source>
        <translation>Stan czytnika</translation>
    </message>
    <message>
        <source>Reader lock unusable</source>
        <translation>Blokada czytnika nieużywalna</translation>
    </message>
</context>
<context>
    <name>qtx::TForm1</name>
    <message>
        <source>Punches</source>
        <translation>Potwierdzenia</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
</TS>
