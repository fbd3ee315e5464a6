<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
  The operator's texts of qtx-basic in French (fr).
  Written by hand, without a native speaker. If this is your language, please
  review it: the words should be those the timing software of your clubs uses
  (card, control, punch, readout, start, finish). docs/translating.md says how.
-->
<TS version="2.1" language="fr">
<context>
    <name>JournalTexts</name>
    <message>
        <source>The journal can be written again.</source>
        <translation>Le journal peut de nouveau être écrit.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: neither the journal (%2) nor the result file takes its lines. Present it again once one of them can.</source>
        <translation>Le lecteur n&apos;a pas émis de signal pour la puce %1&#xa0;: ni le journal (%2) ni le fichier de résultats ne prend ses lignes. Présentez-la de nouveau dès que l&apos;un des deux le peut.</translation>
    </message>
    <message>
        <source>The lines are in the result file, but the journal could not be emptied (%1); it is tried again. A later start writes none of them twice.</source>
        <translation>Les lignes sont dans le fichier de résultats, mais le journal n&apos;a pas pu être vidé (%1)&#xa0;; cela est retenté. Un démarrage ultérieur n&apos;en écrit aucune deux fois.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was kept as it is.</source>
        <translation>Un journal d&apos;une exécution précédente était endommagé&#xa0;; ses lignes lisibles ont été récupérées et il a été conservé tel quel.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was moved to %1.</source>
        <translation>Un journal d&apos;une exécution précédente était endommagé&#xa0;; ses lignes lisibles ont été récupérées et il a été déplacé vers %1.</translation>
    </message>
    <message>
        <source>%1 is named as a journal but is not a file that can be read (a folder, a link or a pipe); it was left alone.</source>
        <translation>%1 porte le nom d&apos;un journal mais n&apos;est pas un fichier lisible (un dossier, un lien ou un tube)&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The journal cannot be written (%1): each card&apos;s lines go straight into the result file before the reader signals. Should the program end between that write and the signal, nothing tells a later start of it: that card, presented again, gets a second line.</source>
        <translation>Le journal ne peut pas être écrit (%1)&#xa0;: les lignes de chaque puce vont directement dans le fichier de résultats avant que le lecteur n&apos;émette son signal. Si le programme s&apos;arrête entre cette écriture et le signal, rien ne l&apos;indique à un démarrage ultérieur&#xa0;: cette puce, présentée de nouveau, obtient une seconde ligne.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the journal failed (%2) and could not take back what went in, so a later start may write the card from there; its lines do not go into the result file as well. Present it again.</source>
        <translation>Le lecteur n&apos;a pas émis de signal pour la puce %1&#xa0;: le journal a échoué (%2) et n&apos;a pas pu reprendre ce qui y était entré, si bien qu&apos;un démarrage ultérieur peut écrire la puce à partir de là&#xa0;; ses lignes ne vont donc pas aussi dans le fichier de résultats. Présentez-la de nouveau.</translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1; add it to the result file by hand.</source>
        <translation>1 ligne d&apos;une exécution précédente récupérée dans %1&#xa0;; ajoutez-la à la main au fichier de résultats.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1; add them to the result file by hand.</source>
        <translation>
            <numerusform>%n ligne d&apos;une exécution précédente récupérée dans %1&#xa0;; ajoutez-la à la main au fichier de résultats.</numerusform>
            <numerusform>%n lignes d&apos;une exécution précédente récupérées dans %1&#xa0;; ajoutez-les à la main au fichier de résultats.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1.</source>
        <translation>1 ligne d&apos;une exécution précédente récupérée dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1.</source>
        <translation>
            <numerusform>%n ligne d&apos;une exécution précédente récupérée dans %1.</numerusform>
            <numerusform>%n lignes d&apos;une exécution précédente récupérées dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run was in its file already.</source>
        <translation>1 ligne d&apos;une exécution précédente était déjà dans son fichier.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run were in their file already.</source>
        <translation>
            <numerusform>%n ligne d&apos;une exécution précédente était déjà dans son fichier.</numerusform>
            <numerusform>%n lignes d&apos;une exécution précédente étaient déjà dans leur fichier.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run could not be written anywhere; it stays in the journal for the next start.</source>
        <translation>1 ligne d&apos;une exécution précédente n&apos;a pu être écrite nulle part&#xa0;; elle reste dans le journal pour le prochain démarrage.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run could not be written anywhere; they stay in the journal for the next start.</source>
        <translation>
            <numerusform>%n ligne d&apos;une exécution précédente n&apos;a pu être écrite nulle part&#xa0;; elle reste dans le journal pour le prochain démarrage.</numerusform>
            <numerusform>%n lignes d&apos;une exécution précédente n&apos;ont pu être écrites nulle part&#xa0;; elles restent dans le journal pour le prochain démarrage.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an ended run waits in its journal for %1; the next permanent reader writes it there.</source>
        <translation>1 ligne d&apos;une exécution terminée attend dans son journal pour %1&#xa0;; la prochaine lecture permanente l&apos;y écrit.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an ended run wait in its journal for %1; the next permanent reader writes them there.</source>
        <translation>
            <numerusform>%n ligne d&apos;une exécution terminée attend dans son journal pour %1&#xa0;; la prochaine lecture permanente l&apos;y écrit.</numerusform>
            <numerusform>%n lignes d&apos;une exécution terminée attendent dans son journal pour %1&#xa0;; la prochaine lecture permanente les y écrit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines of an earlier run were recovered into %1; add them to the result file by hand, unless that is done already.</source>
        <translation>Des lignes d&apos;une exécution précédente ont été récupérées dans %1&#xa0;; ajoutez-les à la main au fichier de résultats, si ce n&apos;est pas déjà fait.</translation>
    </message>
    <message>
        <source>The journal %1 can only be read (its folder is read-only): its lines wait in it until it can be written.</source>
        <translation>Le journal %1 ne peut qu&apos;être lu (son dossier est en lecture seule)&#xa0;: ses lignes y attendent jusqu&apos;à ce qu&apos;il puisse être écrit.</translation>
    </message>
</context>
<context>
    <name>MainWindowLayout</name>
    <message>
        <source>Format Card</source>
        <translation>Formater la puce</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incrémenter</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>Lire la puce</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Control number</source>
        <translation>Numéro de poste</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>RAZ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>BatChk</source>
        <translation>Batt.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Result file</source>
        <translation>Fichier de résultats</translation>
    </message>
    <message>
        <source>Choose result file</source>
        <translation>Choisir le fichier de résultats</translation>
    </message>
    <message>
        <source>SI reader format</source>
        <translation>Format lecteur SI</translation>
    </message>
    <message>
        <source>QTX event centre format </source>
        <translation>Format centre QTX </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>PendingLinesQuestion</name>
    <message>
        <source>No result file is chosen yet.</source>
        <translation>Aucun fichier de résultats n&apos;est encore choisi.</translation>
    </message>
    <message>
        <source>Result file: %1</source>
        <translation>Fichier de résultats&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the permanent reader are not yet in the result file.</source>
        <translation>
            <numerusform>%n ligne de la lecture permanente n&apos;est pas encore dans le fichier de résultats.</numerusform>
            <numerusform>%n lignes de la lecture permanente ne sont pas encore dans le fichier de résultats.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write them now, close without them, or keep the program open?</source>
        <translation>Les écrire maintenant, fermer sans elles, ou garder le programme ouvert&#xa0;?</translation>
    </message>
    <message>
        <source>Write now</source>
        <translation>Écrire maintenant</translation>
    </message>
    <message>
        <source>Close without them</source>
        <translation>Fermer sans elles</translation>
    </message>
    <message>
        <source>The lines could not be written to %1. The window stays open so that you can choose another result file.</source>
        <translation>Les lignes n&apos;ont pas pu être écrites dans %1. La fenêtre reste ouverte pour que vous puissiez choisir un autre fichier de résultats.</translation>
    </message>
    <message>
        <source>the result file</source>
        <translation>le fichier de résultats</translation>
    </message>
</context>
<context>
    <name>PermanentOwnerTexts</name>
    <message>
        <source>the window of qtx-basic</source>
        <translation>la fenêtre de qtx-basic</translation>
    </message>
    <message>
        <source>the station</source>
        <translation>la station</translation>
    </message>
    <message>
        <source>qtx-basic-cli permanent</source>
        <translation>qtx-basic-cli permanent</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>utilisateur %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processus %1</translation>
    </message>
    <message>
        <source>%1 reads cards permanently</source>
        <translation>%1 lit les puces en permanence</translation>
    </message>
    <message>
        <source>%1 reads cards into %2</source>
        <translation>%1 lit les puces dans %2</translation>
    </message>
    <message>
        <source>Permanent reader: %1.</source>
        <translation>Lecture permanente&#xa0;: %1.</translation>
    </message>
    <message>
        <source>A permanent reader already runs: %1. A second one does not start, so that no card is read twice.</source>
        <translation>Une lecture permanente tourne déjà&#xa0;: %1. Une seconde ne démarre pas, afin qu&apos;aucune puce ne soit lue deux fois.</translation>
    </message>
    <message>
        <source>%1 kept the reader busy; the click was not carried out</source>
        <translation>%1 a gardé le lecteur occupé&#xa0;; le clic n&apos;a pas été exécuté</translation>
    </message>
    <message>
        <source>No permanent reader starts: who reads cards permanently on this machine cannot be established, because %1.</source>
        <translation>Aucune lecture permanente ne démarre&#xa0;: on ne peut pas établir qui lit les puces en permanence sur cette machine, car %1.</translation>
    </message>
</context>
<context>
    <name>PermanentReaderPort</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Lines wait: another program holds the result file. Close it there.</source>
        <translation>Lignes en attente&#xa0;: un autre programme tient le fichier de résultats. Fermez-le là.</translation>
    </message>
    <message>
        <source>Lines wait: the result file cannot be opened. Check that its folder is there and that you may write in it.</source>
        <translation>Lignes en attente&#xa0;: le fichier de résultats ne peut pas être ouvert. Vérifiez que son dossier existe et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <source>Lines wait: the result file could not be written; the disk may be full.</source>
        <translation>Lignes en attente&#xa0;: le fichier de résultats n&apos;a pas pu être écrit&#xa0;; le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>The reader did not signal card %1; its lines are kept. Present it again.</source>
        <translation>Le lecteur n&apos;a pas émis de signal pour la puce %1&#xa0;; ses lignes sont gardées. Présentez-la de nouveau.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines wait for the result file.</source>
        <translation>Puce %1 présentée de nouveau&#xa0;: ses lignes attendent le fichier de résultats.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the recovery file %2.</source>
        <translation>Puce %1 présentée de nouveau&#xa0;: ses lignes sont dans le fichier de secours %2.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the result file.</source>
        <translation>Puce %1 présentée de nouveau&#xa0;: ses lignes sont dans le fichier de résultats.</translation>
    </message>
    <message>
        <source>The lines that waited are in the result file now.</source>
        <translation>Les lignes en attente sont maintenant dans le fichier de résultats.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage&#xa0;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReaderTexts</name>
    <message>
        <source>Reader ready</source>
        <translation>Lecteur prêt</translation>
    </message>
    <message>
        <source>No reader found</source>
        <translation>Aucun lecteur trouvé</translation>
    </message>
    <message>
        <source>Reader found but cannot be opened</source>
        <translation>Lecteur trouvé mais impossible à ouvrir</translation>
    </message>
    <message>
        <source>The reader is plugged in, but it could not be opened: another program, such as a tool that talks to the reader, has opened it for itself alone, or the reader was unplugged just then. Close that program; if that does not help, plug the reader in again.</source>
        <translation>Le lecteur est branché, mais il n&apos;a pas pu être ouvert&#xa0;: un autre programme, par exemple un outil qui dialogue avec le lecteur, l&apos;a ouvert pour lui seul, ou le lecteur vient d&apos;être débranché. Fermez ce programme&#xa0;; si cela ne suffit pas, rebranchez le lecteur.</translation>
    </message>
    <message>
        <source>The reader is plugged in, but this user may not open it. Check that the access rule 70-qtx-reader.rules is installed, then log out and in again, or plug the reader in again. The user guide&apos;s section &quot;Access to the reader (Linux)&quot; tells more.</source>
        <translation>Le lecteur est branché, mais cet utilisateur n&apos;a pas le droit de l&apos;ouvrir. Vérifiez que la règle d&apos;accès 70-qtx-reader.rules est installée, puis déconnectez-vous et reconnectez-vous, ou rebranchez le lecteur. La section «&#xa0;Access to the reader (Linux)&#xa0;» du guide de l&apos;utilisateur en dit plus.</translation>
    </message>
</context>
<context>
    <name>ResultPath</name>
    <message>
        <source>%1 is a folder; the result file has to be a file. Add the file&apos;s name.</source>
        <translation>%1 est un dossier&#xa0;; le fichier de résultats doit être un fichier. Ajoutez le nom du fichier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket) and keeps no lines. Choose a file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (un périphérique, un tube ou une socket) et ne garde aucune ligne. Choisissez un fichier.</translation>
    </message>
    <message>
        <source>%1 lies in %2, where the system shows its devices and its own state; it keeps no files. Choose a file on a disk.</source>
        <translation>%1 se trouve dans %2, où le système montre ses périphériques et son propre état&#xa0;; aucun fichier n&apos;y est gardé. Choisissez un fichier sur un disque.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>
Commands:
</source>
        <translation>
Commandes&#xa0;:
</translation>
    </message>
    <message>
        <source>Run %1 --help for the commands.</source>
        <translation>Lancez %1 --help pour voir les commandes.</translation>
    </message>
    <message>
        <source>The QTX desk reader from the command line.</source>
        <translation>Le lecteur de table QTX en ligne de commande.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>La commande à lancer.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Aucune commande donnée.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Commande inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Formats the card on the reader as a blank card numbered NUMBER.</source>
        <translation>Formate la puce posée sur le lecteur en puce vierge de numéro NUMBER.</translation>
    </message>
    <message>
        <source>The card number, 0 to %1.</source>
        <translation>Le numéro de puce, de 0 à %1.</translation>
    </message>
    <message>
        <source>format takes one card number, a whole number from 0 to %1.</source>
        <translation>format attend un numéro de puce, un nombre entier de 0 à %1.</translation>
    </message>
    <message>
        <source>The card was not formatted: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>La puce n&apos;a pas été formatée&#xa0;: pas de puce sur le lecteur, ou elle a été déplacée. Posez-la à plat sur le lecteur et relancez la commande.</translation>
    </message>
    <message>
        <source>The folder %1 of the result file is missing; the lines wait. Create it.</source>
        <translation>Le dossier %1 du fichier de résultats manque&#xa0;; les lignes attendent. Créez-le.</translation>
    </message>
    <message>
        <source>No permission to write the result file %1; the lines wait. Let this user write it.</source>
        <translation>Pas le droit d&apos;écrire le fichier de résultats %1&#xa0;; les lignes attendent. Donnez ce droit à cet utilisateur.</translation>
    </message>
    <message>
        <source>The result file %1 cannot be opened; another program may hold it. The lines wait.</source>
        <translation>Le fichier de résultats %1 ne peut pas être ouvert&#xa0;; un autre programme le tient peut-être. Les lignes attendent.</translation>
    </message>
    <message>
        <source>The result file %1 could not be written; the disk may be full. The lines wait. Make room on the disk.</source>
        <translation>Le fichier de résultats %1 n&apos;a pas pu être écrit&#xa0;; le disque est peut-être plein. Les lignes attendent. Libérez de la place sur le disque.</translation>
    </message>
    <message>
        <source>The computer could not be kept awake and may go to sleep while the permanent reader runs; turn automatic sleep off in its power settings.</source>
        <translation>L&apos;ordinateur n&apos;a pas pu être maintenu éveillé et peut se mettre en veille pendant la lecture permanente&#xa0;; désactivez la mise en veille automatique dans ses réglages d&apos;alimentation.</translation>
    </message>
    <message>
        <source>Reads every card presented from now on once and appends its lines to FILE, until ended by a signal or Ctrl+C.</source>
        <translation>Lit désormais une fois chaque puce présentée et ajoute ses lignes à FILE, jusqu&apos;à un signal ou Ctrl+C.</translation>
    </message>
    <message>
        <source>read takes no arguments besides --json.</source>
        <translation>read n&apos;attend aucun argument hormis --json.</translation>
    </message>
    <message>
        <source>The card could not be read: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>La puce n&apos;a pas pu être lue&#xa0;: pas de puce sur le lecteur, ou elle a été déplacée. Posez-la à plat sur le lecteur et relancez la commande.</translation>
    </message>
    <message>
        <source>The reader is busy with another program. Run the command again once that program is done.</source>
        <translation>Le lecteur est occupé par un autre programme. Relancez la commande une fois ce programme terminé.</translation>
    </message>
    <message>
        <source>. Plug the reader in and run the command again.</source>
        <translation>. Branchez le lecteur et relancez la commande.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a setup card, then counts down to the unit time; the reader signals at 0.</source>
        <translation>Fait de la puce posée sur le lecteur une puce de configuration, puis décompte jusqu&apos;à l&apos;heure du boîtier&#xa0;; le lecteur émet son signal à 0.</translation>
    </message>
    <message>
        <source>control NUMBER (0 to %1), clear, start or finish.</source>
        <translation>control NUMBER (0 à %1), clear, start ou finish.</translation>
    </message>
    <message>
        <source>setup takes control NUMBER, clear, start or finish.</source>
        <translation>setup attend control NUMBER, clear, start ou finish.</translation>
    </message>
    <message>
        <source>The control number is a whole number from 0 to %1.</source>
        <translation>Le numéro de poste est un nombre entier de 0 à %1.</translation>
    </message>
    <message>
        <source>The setup card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>La puce de configuration n&apos;a pas été écrite&#xa0;: pas de puce sur le lecteur, ou elle a été déplacée. Posez-la à plat sur le lecteur et relancez la commande.</translation>
    </message>
    <message>
        <source>Tells whether the reader is ready.</source>
        <translation>Indique si le lecteur est prêt.</translation>
    </message>
    <message>
        <source>status takes no arguments.</source>
        <translation>status n&apos;attend aucun argument.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a command card: units switch on or off, or check their battery.</source>
        <translation>Fait de la puce posée sur le lecteur une puce de commande&#xa0;: les boîtiers s&apos;allument, s&apos;éteignent ou vérifient leur pile.</translation>
    </message>
    <message>
        <source>on, off or battery.</source>
        <translation>on, off ou battery.</translation>
    </message>
    <message>
        <source>command takes on, off or battery.</source>
        <translation>command attend on, off ou battery.</translation>
    </message>
    <message>
        <source>The command card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>La puce de commande n&apos;a pas été écrite&#xa0;: pas de puce sur le lecteur, ou elle a été déplacée. Posez-la à plat sur le lecteur et relancez la commande.</translation>
    </message>
    <message>
        <source>Exit codes:
</source>
        <translation>Codes de sortie&#xa0;:
</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader</source>
        <translation>erreur d&apos;utilisation&#xa0;: rien n&apos;a été envoyé au lecteur</translation>
    </message>
    <message>
        <source>no reader, or a reader that cannot be opened</source>
        <translation>aucun lecteur, ou un lecteur impossible à ouvrir</translation>
    </message>
    <message>
        <source>the reader stayed busy with another program</source>
        <translation>le lecteur est resté occupé par un autre programme</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>done: the reader signalled</source>
        <translation>réussi&#xa0;: le lecteur a émis son signal</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost</source>
        <translation>échec&#xa0;: pas de puce, puce déplacée, une cellule non vérifiée, connexion au lecteur perdue</translation>
    </message>
    <message>
        <source>The card number %1 is out of range: a card holds 0 to %2.</source>
        <translation>Le numéro de puce %1 est hors limites&#xa0;: une puce porte un numéro de 0 à %2.</translation>
    </message>
    <message>
        <source>event-centre (one line a card, the default) or si-reader (one line a punch).</source>
        <translation>event-centre (une ligne par puce, par défaut) ou si-reader (une ligne par poinçon).</translation>
    </message>
    <message>
        <source>--format is event-centre or si-reader.</source>
        <translation>--format attend event-centre ou si-reader.</translation>
    </message>
    <message>
        <source>a setup card</source>
        <translation>une puce de configuration</translation>
    </message>
    <message>
        <source>a command card (switch on)</source>
        <translation>une puce de commande (allumage)</translation>
    </message>
    <message>
        <source>a command card (switch off)</source>
        <translation>une puce de commande (extinction)</translation>
    </message>
    <message>
        <source>a command card (battery check)</source>
        <translation>une puce de commande (contrôle de pile)</translation>
    </message>
    <message>
        <source>a punch card</source>
        <translation>une puce de course</translation>
    </message>
    <message>
        <source>Reads the card on the reader: a line Card TAB number, then one line a punch, label TAB time.</source>
        <translation>Lit la puce posée sur le lecteur&#xa0;: une ligne Card TAB numéro, puis une ligne par poinçon, libellé TAB heure.</translation>
    </message>
    <message>
        <source>Prints one JSON object: {&quot;card&quot;: number, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</source>
        <translation>Affiche un objet JSON&#xa0;: {&quot;card&quot;: numéro, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</translation>
    </message>
    <message>
        <source>Card %1 is %2, not a punch card: it holds no punches. The reader did not signal.</source>
        <translation>La puce %1 est %2, pas une puce de course&#xa0;: elle ne contient aucun poinçon. Le lecteur n&apos;a pas émis de signal.</translation>
    </message>
    <message>
        <source>not done: no card, card moved, reader lost, or a setup or command card, which holds no punches</source>
        <translation>échec&#xa0;: pas de puce, puce déplacée, connexion au lecteur perdue, ou une puce de configuration ou de commande, qui ne contient aucun poinçon</translation>
    </message>
    <message>
        <source>the reader is ready</source>
        <translation>le lecteur est prêt</translation>
    </message>
    <message>
        <source>The result file %1 lies on a file system that is mounted read-only; the lines wait. Mount it for writing.</source>
        <translation>Le fichier de résultats %1 se trouve sur un système de fichiers monté en lecture seule&#xa0;; les lignes attendent. Montez-le en écriture.</translation>
    </message>
    <message>
        <source>The result file %1 has gone since the lines before went into it; the lines wait for it to come back. Put it back.</source>
        <translation>Le fichier de résultats %1 a disparu depuis que les lignes précédentes y sont entrées&#xa0;; les lignes attendent son retour. Remettez-le en place.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1; it is in %2. Add it to the result file by hand.</source>
        <translation>1 ligne n&apos;a pas pu être écrite dans %1&#xa0;; elle est dans %2. Ajoutez-la à la main au fichier de résultats.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1, nor to a recovery file; it stays in the journal, and the next start writes it.</source>
        <translation>1 ligne n&apos;a pu être écrite ni dans %1 ni dans un fichier de secours&#xa0;; elle reste dans le journal, et le prochain démarrage l&apos;écrit.</translation>
    </message>
    <message>
        <source>The countdown was ended before 0; the reader did not signal. Run the command again to set the unit up.</source>
        <translation>Le compte à rebours a été arrêté avant 0&#xa0;; le lecteur n&apos;a pas émis de signal. Relancez la commande pour configurer le boîtier.</translation>
    </message>
    <message>
        <source>. Plug the reader in; the permanent reader goes on looking for it.</source>
        <translation>. Branchez le lecteur&#xa0;; la lecture permanente continue de le chercher.</translation>
    </message>
    <message>
        <source> The permanent reader goes on trying.</source>
        <translation> La lecture permanente continue d&apos;essayer.</translation>
    </message>
    <message>
        <source>Reader ready again; the permanent reader reads on.</source>
        <translation>Lecteur de nouveau prêt&#xa0;; la lecture permanente reprend.</translation>
    </message>
    <message>
        <source>The reader is free again after %1 s; the permanent reader reads on.</source>
        <translation>Le lecteur est de nouveau libre après %1 s&#xa0;; la lecture permanente reprend.</translation>
    </message>
    <message>
        <source>The reader is held by another program%1; the permanent reader keeps trying until it is free.</source>
        <translation>Le lecteur est tenu par un autre programme%1&#xa0;; la lecture permanente continue d&apos;essayer jusqu&apos;à ce qu&apos;il soit libre.</translation>
    </message>
    <message>
        <source>The reader has been held by another program%1 for %2 s; the permanent reader keeps trying.</source>
        <translation>Le lecteur est tenu par un autre programme%1 depuis %2 s&#xa0;; la lecture permanente continue d&apos;essayer.</translation>
    </message>
    <message>
        <source>process %1</source>
        <comment>the program that holds the reader</comment>
        <translation>processus %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1; they are in %2. Add them to the result file by hand.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n ligne n&apos;a pas pu être écrite dans %1&#xa0;; elle est dans %2. Ajoutez-la à la main au fichier de résultats.</numerusform>
            <numerusform>%n lignes n&apos;ont pas pu être écrites dans %1&#xa0;; elles sont dans %2. Ajoutez-les à la main au fichier de résultats.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1, nor to a recovery file; they stay in the journal, and the next start writes them.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n ligne n&apos;a pu être écrite ni dans %1 ni dans un fichier de secours&#xa0;; elle reste dans le journal, et le prochain démarrage l&apos;écrit.</numerusform>
            <numerusform>%n lignes n&apos;ont pu être écrites ni dans %1 ni dans un fichier de secours&#xa0;; elles restent dans le journal, et le prochain démarrage les écrit.</numerusform>
        </translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost, or the countdown ended before 0</source>
        <translation>échec&#xa0;: pas de puce, puce déplacée, une cellule non vérifiée, connexion au lecteur perdue, ou le compte à rebours s&apos;est arrêté avant 0</translation>
    </message>
    <message>
        <source>A folder lies at the result file&apos;s place %1; the lines wait. Move it away.</source>
        <translation>Un dossier se trouve à la place du fichier de résultats %1&#xa0;; les lignes attendent. Déplacez-le.</translation>
    </message>
    <message>
        <source>Something other than a file (a device, a pipe or a socket) lies at the result file&apos;s place %1; the lines wait. Put the file back.</source>
        <translation>Autre chose qu&apos;un fichier (un périphérique, un tube ou une socket) se trouve à la place du fichier de résultats %1&#xa0;; les lignes attendent. Remettez le fichier en place.</translation>
    </message>
    <message>
        <source>The result file %1 is held by another program (an office suite or another program that writes to it); its lines wait. Close it there.</source>
        <translation>Le fichier de résultats %1 est tenu par un autre programme (une suite bureautique ou un autre programme qui y écrit)&#xa0;; ses lignes attendent. Fermez-le là.</translation>
    </message>
    <message>
        <source>No permanent reader starts: this user has no home folder and XDG_DATA_HOME is not set, so the journal of signalled cards would have no place where the next start finds it.</source>
        <translation>Aucune lecture permanente ne démarre&#xa0;: cet utilisateur n&apos;a pas de dossier personnel et XDG_DATA_HOME n&apos;est pas défini, le journal des puces signalées n&apos;aurait donc aucun endroit où le prochain démarrage le retrouve.</translation>
    </message>
    <message>
        <source>done: the reader signalled (permanent: every card&apos;s lines are in the result file)</source>
        <translation>réussi&#xa0;: le lecteur a émis son signal (permanent&#xa0;: les lignes de chaque puce sont dans le fichier de résultats)</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost
     (read: a setup or command card; permanent: some lines are in a recovery file)</source>
        <translation>échec&#xa0;: pas de puce, puce déplacée, une cellule non vérifiée, connexion au lecteur perdue
     (read&#xa0;: une puce de configuration ou de commande&#xa0;; permanent&#xa0;: des lignes sont dans un fichier de secours)</translation>
    </message>
    <message>
        <source>some lines are in no file yet: they wait in the journal for the next start</source>
        <translation>des lignes ne sont encore dans aucun fichier&#xa0;: elles attendent dans le journal le prochain démarrage</translation>
    </message>
    <message>
        <source>some cards were not signalled and their lines are in no file: present them again</source>
        <translation>des puces n&apos;ont pas reçu de signal et leurs lignes ne sont dans aucun fichier&#xa0;: présentez-les de nouveau</translation>
    </message>
    <message>
        <source>Permanent reading could be taken now; the station reads cards.</source>
        <translation>La lecture permanente est libre à présent&#xa0;; la station lit les puces.</translation>
    </message>
    <message>
        <source>The station tries again every %1 s, and says this again every minute while it lasts.</source>
        <translation>La station réessaie toutes les %1&#xa0;s et le redit chaque minute tant que cela dure.</translation>
    </message>
    <message>
        <source>its lines wait in the journal for the result file.</source>
        <translation>ses lignes attendent dans le journal le fichier de résultats.</translation>
    </message>
    <message>
        <source>its lines are in the recovery file %1: add them to the result file by hand.</source>
        <translation>ses lignes sont dans le fichier de secours %1&#xa0;: ajoutez-les à la main au fichier de résultats.</translation>
    </message>
    <message>
        <source>its lines are in the result file %1.</source>
        <translation>ses lignes sont dans le fichier de résultats %1.</translation>
    </message>
    <message>
        <source>Card %1 was presented again and signalled, with no second line; %2</source>
        <translation>La puce %1 a été présentée de nouveau et le lecteur a émis son signal, sans seconde ligne&#xa0;; %2</translation>
    </message>
    <message>
        <source>Card %1 was presented again but not signalled: present it once more. No second line; %2</source>
        <translation>La puce %1 a été présentée de nouveau, mais le lecteur n&apos;a pas émis de signal&#xa0;: présentez-la encore une fois. Pas de seconde ligne&#xa0;; %2</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the reader went away or did not take the signal. Its lines are kept; present it again as the next card, and it is signalled without a second line.</source>
        <translation>Le lecteur n&apos;a pas émis de signal pour la puce %1&#xa0;: il a disparu ou n&apos;a pas pris le signal. Ses lignes sont conservées&#xa0;; présentez-la de nouveau comme puce suivante, et le lecteur émet son signal sans seconde ligne.</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file</source>
        <translation>les lignes de chaque puce sont dans le fichier de résultats</translation>
    </message>
    <message>
        <source>some lines are in a recovery file, named on standard error</source>
        <translation>des lignes sont dans un fichier de secours, nommé sur la sortie d&apos;erreur</translation>
    </message>
    <message>
        <source>another permanent reader runs on this computer, or who reads permanently cannot be established</source>
        <translation>une autre lecture permanente tourne sur cet ordinateur, ou l&apos;on ne peut pas établir qui lit en permanence</translation>
    </message>
    <message>
        <source>Card %1 was never signalled; its lines are kept. Presented again as the next card to a permanent reader, it is signalled without a second line.</source>
        <translation>Le lecteur n&apos;a jamais émis de signal pour la puce %1&#xa0;; ses lignes sont conservées. Présentée de nouveau comme puce suivante à une lecture permanente, elle reçoit le signal sans seconde ligne.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were never signalled: %1. Their lines are kept; presented again as the next card to a permanent reader, each is signalled without a second line.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n puce n&apos;a jamais reçu de signal&#xa0;: %1. Ses lignes sont conservées&#xa0;; présentée de nouveau comme puce suivante à une lecture permanente, elle reçoit le signal sans seconde ligne.</numerusform>
            <numerusform>%n puces n&apos;ont jamais reçu de signal&#xa0;: %1. Leurs lignes sont conservées&#xa0;; présentée de nouveau comme puce suivante à une lecture permanente, chacune reçoit le signal sans seconde ligne.</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 was not signalled and its lines are in no file: present it again to a permanent reader.</source>
        <translation>La puce %1 n&apos;a pas reçu de signal et ses lignes ne sont dans aucun fichier&#xa0;: présentez-la de nouveau à une lecture permanente.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were not signalled and their lines are in no file: %1. Present them again to a permanent reader.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n puce n&apos;a pas reçu de signal et ses lignes ne sont dans aucun fichier&#xa0;: %1. Présentez-la de nouveau à une lecture permanente.</numerusform>
            <numerusform>%n puces n&apos;ont pas reçu de signal et leurs lignes ne sont dans aucun fichier&#xa0;: %1. Présentez-les de nouveau à une lecture permanente.</numerusform>
        </translation>
    </message>
    <message>
        <source>done, but standard output could not be written
     (read: the card was read and signalled, its text not printed)</source>
        <translation>réussi, mais la sortie standard n&apos;a pas pu être écrite
     (read&#xa0;: la puce a été lue et le lecteur a émis son signal, son texte n&apos;a pas été affiché)</translation>
    </message>
    <message>
        <source>1 message could not be written to standard error, which was not read; it was left out.</source>
        <translation>1 message n&apos;a pas pu être écrit sur la sortie d&apos;erreur standard, que personne ne lisait&#xa0;; il a été omis.</translation>
    </message>
    <message numerus="yes">
        <source>%n messages could not be written to standard error, which was not read; they were left out.</source>
        <comment>messages left out</comment>
        <translation>
            <numerusform>%n message n&apos;a pas pu être écrit sur la sortie d&apos;erreur standard, que personne ne lisait&#xa0;; il a été omis.</numerusform>
            <numerusform>%n messages n&apos;ont pas pu être écrits sur la sortie d&apos;erreur standard, que personne ne lisait&#xa0;; ils ont été omis.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row could not be printed on standard output, which was not read; it was left out. Its card was read as ever.</source>
        <translation>1 ligne n&apos;a pas pu être affichée sur la sortie standard, que personne ne lisait&#xa0;; elle a été omise. Sa puce a été lue comme toujours.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows could not be printed on standard output, which was not read; they were left out. Their cards were read as ever.</source>
        <comment>rows left out</comment>
        <translation>
            <numerusform>%n ligne n&apos;a pas pu être affichée sur la sortie standard, que personne ne lisait&#xa0;; elle a été omise. Sa puce a été lue comme toujours.</numerusform>
            <numerusform>%n lignes n&apos;ont pas pu être affichées sur la sortie standard, que personne ne lisait&#xa0;; elles ont été omises. Leurs puces ont été lues comme toujours.</numerusform>
        </translation>
    </message>
    <message>
        <source>Standard output cannot be written (%1); the rows are not printed from now on. The cards are read as ever.</source>
        <translation>La sortie standard ne peut pas être écrite (%1)&#xa0;; les lignes ne sont plus affichées. Les puces sont lues comme toujours.</translation>
    </message>
    <message>
        <source>the program was made to end before it was read</source>
        <translation>le programme a dû s&apos;arrêter avant qu&apos;elle soit lue</translation>
    </message>
    <message>
        <source>Standard output could not be written (%1); what the command printed is lost.</source>
        <translation>La sortie standard n&apos;a pas pu être écrite (%1)&#xa0;; ce que la commande a affiché est perdu.</translation>
    </message>
    <message>
        <source>the card was read and the reader signalled, but its text could not be printed</source>
        <translation>la puce a été lue et le lecteur a émis son signal, mais son texte n&apos;a pas pu être affiché</translation>
    </message>
    <message>
        <source>Card %1 was read and the reader signalled, but its text could not be printed: standard output could not be written (%2). Read the card again.</source>
        <translation>La puce %1 a été lue et le lecteur a émis son signal, mais son texte n&apos;a pas pu être affiché&#xa0;: la sortie standard n&apos;a pas pu être écrite (%2). Lisez la puce de nouveau.</translation>
    </message>
    <message>
        <source>done, but standard output could not be written</source>
        <translation>réussi, mais la sortie standard n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>the reader is ready, but standard output could not be written</source>
        <translation>le lecteur est prêt, mais la sortie standard n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file, but standard output could not be written</source>
        <translation>les lignes de chaque puce sont dans le fichier de résultats, mais la sortie standard n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>database init CONNINFO: makes the table qtx_readout that the stations write into, for the event&apos;s administrator; what is there already stays.</source>
        <translation>database init CONNINFO : crée la table qtx_readout dans laquelle écrivent les postes, pour l&apos;administrateur de l&apos;épreuve ; ce qui existe déjà reste.</translation>
    </message>
    <message>
        <source>What to do: init.</source>
        <translation>Ce qu&apos;il faut faire : init.</translation>
    </message>
    <message>
        <source>The database: a libpq connection string or URI, without a password.</source>
        <translation>La base de données : une chaîne de connexion libpq ou une URI, sans mot de passe.</translation>
    </message>
    <message>
        <source>the table is there, of this version</source>
        <translation>la table est là, dans cette version</translation>
    </message>
    <message>
        <source>the database could not be reached or refused the table</source>
        <translation>la base de données n&apos;a pas pu être jointe ou a refusé la table</translation>
    </message>
    <message>
        <source>usage error, a connection string that cannot be read or holds a password, or a table of another schema version</source>
        <translation>erreur d&apos;utilisation, une chaîne de connexion illisible ou qui contient un mot de passe, ou une table d&apos;une autre version de schéma</translation>
    </message>
    <message>
        <source>database takes init and a connection string.</source>
        <translation>database attend init et une chaîne de connexion.</translation>
    </message>
    <message>
        <source>The table could not be made: %1</source>
        <translation>La table n&apos;a pas pu être créée : %1</translation>
    </message>
    <message>
        <source>The table qtx_readout is ready (schema version %1).</source>
        <translation>La table qtx_readout est prête (version de schéma %1).</translation>
    </message>
    <message>
        <source>1 row waits for the database since %1: %2. It stays in the journal and goes as soon as the database takes it.</source>
        <translation>1 ligne attend la base de données depuis %1 : %2. Elle reste dans le journal et part dès que la base de données la prend.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait for the database since %1: %2. They stay in the journal and go as soon as the database takes them.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n ligne attend la base de données depuis %1 : %2. Elle reste dans le journal et part dès que la base de données la prend.</numerusform>
            <numerusform>%n lignes attendent la base de données depuis %1 : %2. Elles restent dans le journal et partent dès que la base de données les prend.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every row that waited is in the database now.</source>
        <translation>Chaque ligne qui attendait est maintenant dans la base de données.</translation>
    </message>
    <message>
        <source>The database holds record %1 of this station (card %2 here) with other content already: the row stays in the journal and is not sent again in this run. Was the data folder restored from a backup?</source>
        <translation>La base de données contient déjà l&apos;enregistrement %1 de ce poste (ici la puce %2) avec un autre contenu : la ligne reste dans le journal et n&apos;est pas renvoyée pendant cette exécution. Le dossier de données a-t-il été restauré depuis une sauvegarde ?</translation>
    </message>
    <message>
        <source>The result file; none with --database alone.</source>
        <translation>Le fichier de résultats ; aucun avec --database seul.</translation>
    </message>
    <message>
        <source>Also writes every card, exactly once, into the table qtx_readout of this PostgreSQL database: a libpq connection string or URI, without a password (that goes in ~/.pgpass, PGPASSFILE or a pg_service file).</source>
        <translation>Écrit aussi chaque puce, une seule fois, dans la table qtx_readout de cette base PostgreSQL : une chaîne de connexion libpq ou une URI, sans mot de passe (il va dans ~/.pgpass, PGPASSFILE ou un fichier pg_service).</translation>
    </message>
    <message>
        <source>The station&apos;s name in the database&apos;s rows, unique among the event&apos;s stations (default: the computer&apos;s name).</source>
        <translation>Le nom du poste dans les lignes de la base de données, unique parmi les postes de l&apos;épreuve (par défaut : le nom de l&apos;ordinateur).</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader; also a connection string that cannot be read or holds a password, and a table of another schema version</source>
        <translation>erreur d&apos;utilisation : rien n&apos;a été envoyé au lecteur ; aussi une chaîne de connexion illisible ou qui contient un mot de passe, et une table d&apos;une autre version de schéma</translation>
    </message>
    <message>
        <source>some lines are in no file yet, or some rows not in the database yet: they wait in the journal for the next start</source>
        <translation>des lignes ne sont encore dans aucun fichier, ou pas encore dans la base de données : elles attendent dans le journal le prochain démarrage</translation>
    </message>
    <message>
        <source>permanent takes one result file, a database (--database CONNINFO), or both.</source>
        <translation>permanent prend un fichier de résultats, une base de données (--database CONNINFO), ou les deux.</translation>
    </message>
    <message>
        <source>--station needs a name.</source>
        <translation>--station demande un nom.</translation>
    </message>
    <message>
        <source>--station names the station in a database: give --database as well.</source>
        <translation>--station nomme le poste dans une base de données : donnez aussi --database.</translation>
    </message>
    <message>
        <source>The station&apos;s record numbers cannot be kept: %1. No card is read.</source>
        <translation>Les numéros d&apos;enregistrement du poste ne peuvent pas être tenus : %1. Aucune puce n&apos;est lue.</translation>
    </message>
    <message>
        <source>The database&apos;s table is of another version: %1. The rows stay in the journal.</source>
        <translation>La table de la base de données est d&apos;une autre version : %1. Les lignes restent dans le journal.</translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database; the next start of permanent --database sends it.</source>
        <translation>1 ligne attend la base de données dans le journal ; le prochain démarrage de permanent --database l&apos;envoie.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database; the next start of permanent --database sends them.</source>
        <comment>rows left when permanent ends</comment>
        <translation>
            <numerusform>%n ligne attend la base de données dans le journal ; le prochain démarrage de permanent --database l&apos;envoie.</numerusform>
            <numerusform>%n lignes attendent la base de données dans le journal ; le prochain démarrage de permanent --database les envoie.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database, read at %1; permanent --database sends it and says why it waits.</source>
        <translation>1 ligne attend la base de données dans le journal, lue à %1 ; permanent --database l&apos;envoie et dit pourquoi elle attend.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database, the oldest read at %1; permanent --database sends them and says why they wait.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n ligne attend la base de données dans le journal, lue à %1 ; permanent --database l&apos;envoie et dit pourquoi elle attend.</numerusform>
            <numerusform>%n lignes attendent la base de données dans le journal, la plus ancienne lue à %1 ; permanent --database les envoie et dit pourquoi elles attendent.</numerusform>
        </translation>
    </message>
    <message>
        <source>The station last said why they wait: %1</source>
        <translation>Dernière raison de l'attente donnée par la station : %1</translation>
    </message>
</context>
<context>
    <name>qtx::ReaderStatusLine</name>
    <message>
        <source>Reader status</source>
        <translation>État du lecteur</translation>
    </message>
    <message>
        <source>Reader lock unusable</source>
        <translation>Verrou du lecteur inutilisable</translation>
    </message>
</context>
<context>
    <name>qtx::TForm1</name>
    <message>
        <source>Punches</source>
        <translation>Poinçons</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
</TS>
