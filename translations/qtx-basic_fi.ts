<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
  The operator's texts of qtx-basic in Finnish (fi).
  Written by hand, without a native speaker. If this is your language, please
  review it: the words should be those the timing software of your clubs uses
  (card, control, punch, readout, start, finish). docs/translating.md says how.
-->
<TS version="2.1" language="fi">
<context>
    <name>JournalTexts</name>
    <message>
        <source>The journal can be written again.</source>
        <translation>Lokia voi taas kirjoittaa.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: neither the journal (%2) nor the result file takes its lines. Present it again once one of them can.</source>
        <translation>Lukija ei antanut merkkiä kortista %1: sen rivejä ei ota vastaan loki (%2) eikä tulostiedosto. Esitä kortti uudelleen heti, kun jompikumpi voi.</translation>
    </message>
    <message>
        <source>The lines are in the result file, but the journal could not be emptied (%1); it is tried again. A later start writes none of them twice.</source>
        <translation>Rivit ovat tulostiedostossa, mutta lokia ei voitu tyhjentää (%1); sitä yritetään uudelleen. Myöhempi käynnistys ei kirjoita niistä yhtäkään kahdesti.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was kept as it is.</source>
        <translation>Aiemman ajon loki oli vioittunut; sen luettavat rivit palautettiin ja se säilytettiin sellaisenaan.</translation>
    </message>
    <message>
        <source>A journal of an earlier run was damaged; its readable lines were recovered and it was moved to %1.</source>
        <translation>Aiemman ajon loki oli vioittunut; sen luettavat rivit palautettiin ja se siirrettiin kohteeseen %1.</translation>
    </message>
    <message>
        <source>%1 is named as a journal but is not a file that can be read (a folder, a link or a pipe); it was left alone.</source>
        <translation>%1 on nimetty lokiksi, mutta se ei ole luettava tiedosto (kansio, linkki tai putki); se jätettiin ennalleen.</translation>
    </message>
    <message>
        <source>The journal cannot be written (%1): each card&apos;s lines go straight into the result file before the reader signals. Should the program end between that write and the signal, nothing tells a later start of it: that card, presented again, gets a second line.</source>
        <translation>Lokia ei voi kirjoittaa (%1): jokaisen kortin rivit menevät suoraan tulostiedostoon ennen kuin lukija antaa merkin. Jos ohjelma päättyy kirjoituksen ja merkin välissä, myöhempi käynnistys ei tiedä siitä: se kortti saa uudelleen esitettynä toisen rivin.</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the journal failed (%2) and could not take back what went in, so a later start may write the card from there; its lines do not go into the result file as well. Present it again.</source>
        <translation>Lukija ei antanut merkkiä kortista %1: loki epäonnistui (%2) eikä voinut perua sitä, mitä siihen meni, joten myöhempi käynnistys voi kirjoittaa kortin sieltä; sen rivit eivät siksi mene myös tulostiedostoon. Esitä kortti uudelleen.</translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1; add it to the result file by hand.</source>
        <translation>1 aiemman ajon rivi palautettiin tiedostoon %1; lisää se tulostiedostoon käsin.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1; add them to the result file by hand.</source>
        <translation>
            <numerusform>%n aiemman ajon rivi palautettiin tiedostoon %1; lisää se tulostiedostoon käsin.</numerusform>
            <numerusform>%n aiemman ajon riviä palautettiin tiedostoon %1; lisää ne tulostiedostoon käsin.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run recovered into %1.</source>
        <translation>1 aiemman ajon rivi palautettiin tiedostoon %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run recovered into %1.</source>
        <translation>
            <numerusform>%n aiemman ajon rivi palautettiin tiedostoon %1.</numerusform>
            <numerusform>%n aiemman ajon riviä palautettiin tiedostoon %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run was in its file already.</source>
        <translation>1 aiemman ajon rivi oli jo tiedostossaan.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run were in their file already.</source>
        <translation>
            <numerusform>%n aiemman ajon rivi oli jo tiedostossaan.</numerusform>
            <numerusform>%n aiemman ajon riviä oli jo tiedostossaan.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an earlier run could not be written anywhere; it stays in the journal for the next start.</source>
        <translation>1 aiemman ajon rivi jäi kirjoittamatta mihinkään; se jää lokiin seuraavaa käynnistystä varten.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an earlier run could not be written anywhere; they stay in the journal for the next start.</source>
        <translation>
            <numerusform>%n aiemman ajon rivi jäi kirjoittamatta mihinkään; se jää lokiin seuraavaa käynnistystä varten.</numerusform>
            <numerusform>%n aiemman ajon riviä jäi kirjoittamatta mihinkään; ne jäävät lokiin seuraavaa käynnistystä varten.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of an ended run waits in its journal for %1; the next permanent reader writes it there.</source>
        <translation>1 päättyneen ajon rivi odottaa sen lokissa tiedostoa %1; seuraava jatkuva luenta kirjoittaa sen sinne.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of an ended run wait in its journal for %1; the next permanent reader writes them there.</source>
        <translation>
            <numerusform>%n päättyneen ajon rivi odottaa sen lokissa tiedostoa %1; seuraava jatkuva luenta kirjoittaa sen sinne.</numerusform>
            <numerusform>%n päättyneen ajon riviä odottaa sen lokissa tiedostoa %1; seuraava jatkuva luenta kirjoittaa ne sinne.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines of an earlier run were recovered into %1; add them to the result file by hand, unless that is done already.</source>
        <translation>Aiemman ajon rivejä palautettiin tiedostoon %1; lisää ne tulostiedostoon käsin, ellei sitä ole jo tehty.</translation>
    </message>
    <message>
        <source>The journal %1 can only be read (its folder is read-only): its lines wait in it until it can be written.</source>
        <translation>Lokia %1 voi vain lukea (sen kansio on kirjoitussuojattu): sen rivit odottavat siinä, kunnes siihen voi kirjoittaa.</translation>
    </message>
</context>
<context>
    <name>MainWindowLayout</name>
    <message>
        <source>Format Card</source>
        <translation>Alusta kortti</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Kasvata</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>Lue kortti</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Kirjoita</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Rasti</translation>
    </message>
    <message>
        <source>Control number</source>
        <translation>Rastinumero</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Nollaus</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lähtö</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Maali</translation>
    </message>
    <message>
        <source>BatChk</source>
        <translation>Paristo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päälle</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Result file</source>
        <translation>Tulostiedosto</translation>
    </message>
    <message>
        <source>Choose result file</source>
        <translation>Valitse tulostiedosto</translation>
    </message>
    <message>
        <source>SI reader format</source>
        <translation>SI-lukijan muoto</translation>
    </message>
    <message>
        <source>QTX event centre format </source>
        <translation>QTX-kilpailukeskusmuoto </translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-tiedostot (*.csv)</translation>
    </message>
</context>
<context>
    <name>PendingLinesQuestion</name>
    <message>
        <source>No result file is chosen yet.</source>
        <translation>Tulostiedostoa ei ole vielä valittu.</translation>
    </message>
    <message>
        <source>Result file: %1</source>
        <translation>Tulostiedosto: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the permanent reader are not yet in the result file.</source>
        <translation>
            <numerusform>Jatkuvan luennan %n rivi ei ole vielä tulostiedostossa.</numerusform>
            <numerusform>Jatkuvan luennan %n riviä ei ole vielä tulostiedostossa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write them now, close without them, or keep the program open?</source>
        <translation>Kirjoitetaanko ne nyt, suljetaanko ilman niitä vai pidetäänkö ohjelma auki?</translation>
    </message>
    <message>
        <source>Write now</source>
        <translation>Kirjoita nyt</translation>
    </message>
    <message>
        <source>Close without them</source>
        <translation>Sulje ilman niitä</translation>
    </message>
    <message>
        <source>The lines could not be written to %1. The window stays open so that you can choose another result file.</source>
        <translation>Rivejä ei voitu kirjoittaa tiedostoon %1. Ikkuna pysyy auki, jotta voit valita toisen tulostiedoston.</translation>
    </message>
    <message>
        <source>the result file</source>
        <translation>tulostiedosto</translation>
    </message>
</context>
<context>
    <name>PermanentOwnerTexts</name>
    <message>
        <source>the window of qtx-basic</source>
        <translation>qtx-basicin ikkuna</translation>
    </message>
    <message>
        <source>the station</source>
        <translation>asema</translation>
    </message>
    <message>
        <source>qtx-basic-cli permanent</source>
        <translation>qtx-basic-cli permanent</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>jokin toinen ohjelma</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>käyttäjä %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>prosessi %1</translation>
    </message>
    <message>
        <source>%1 reads cards permanently</source>
        <translation>%1 lukee kortteja jatkuvasti</translation>
    </message>
    <message>
        <source>%1 reads cards into %2</source>
        <translation>%1 lukee kortteja tiedostoon %2</translation>
    </message>
    <message>
        <source>Permanent reader: %1.</source>
        <translation>Jatkuva luenta: %1.</translation>
    </message>
    <message>
        <source>A permanent reader already runs: %1. A second one does not start, so that no card is read twice.</source>
        <translation>Jatkuva luenta on jo käynnissä: %1. Toinen ei käynnisty, jottei mitään korttia luettaisi kahdesti.</translation>
    </message>
    <message>
        <source>%1 kept the reader busy; the click was not carried out</source>
        <translation>%1 piti lukijan varattuna; napsautusta ei suoritettu</translation>
    </message>
    <message>
        <source>No permanent reader starts: who reads cards permanently on this machine cannot be established, because %1.</source>
        <translation>Jatkuva luenta ei käynnisty: ei voida todeta, kuka tällä koneella lukee kortteja jatkuvasti, koska %1.</translation>
    </message>
</context>
<context>
    <name>PermanentReaderPort</name>
    <message>
        <source>Start</source>
        <translation>Käynnistä</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Lines wait: another program holds the result file. Close it there.</source>
        <translation>Rivit odottavat: toinen ohjelma pitää tulostiedostoa käytössä. Sulje se siellä.</translation>
    </message>
    <message>
        <source>Lines wait: the result file cannot be opened. Check that its folder is there and that you may write in it.</source>
        <translation>Rivit odottavat: tulostiedostoa ei voi avata. Tarkista, että sen kansio on olemassa ja että saat kirjoittaa siihen.</translation>
    </message>
    <message>
        <source>Lines wait: the result file could not be written; the disk may be full.</source>
        <translation>Rivit odottavat: tulostiedostoon ei voitu kirjoittaa; levy voi olla täynnä.</translation>
    </message>
    <message>
        <source>The reader did not signal card %1; its lines are kept. Present it again.</source>
        <translation>Lukija ei antanut merkkiä kortista %1; sen rivit ovat tallessa. Esitä kortti uudelleen.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines wait for the result file.</source>
        <translation>Kortti %1 esitettiin uudelleen: sen rivit odottavat tulostiedostoa.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the recovery file %2.</source>
        <translation>Kortti %1 esitettiin uudelleen: sen rivit ovat palautustiedostossa %2.</translation>
    </message>
    <message>
        <source>Card %1 presented again: its lines are in the result file.</source>
        <translation>Kortti %1 esitettiin uudelleen: sen rivit ovat tulostiedostossa.</translation>
    </message>
    <message>
        <source>The lines that waited are in the result file now.</source>
        <translation>Odottaneet rivit ovat nyt tulostiedostossa.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Käyttö: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[valitsimet]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valitsimet:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentit:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Näyttää ohjeen komentorivin valitsimista.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Näyttää ohjeen myös Qt:n omista valitsimista.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Näyttää version.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Tuntematon valitsin ”%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Tuntemattomat valitsimet: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valitsimelta ”%1” puuttuu arvo.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valitsin ”%1” ei ota arvoa.</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>ReaderTexts</name>
    <message>
        <source>Reader ready</source>
        <translation>Lukija valmis</translation>
    </message>
    <message>
        <source>No reader found</source>
        <translation>Lukijaa ei löydy</translation>
    </message>
    <message>
        <source>Reader found but cannot be opened</source>
        <translation>Lukija löytyi, mutta sitä ei voi avata</translation>
    </message>
    <message>
        <source>The reader is plugged in, but it could not be opened: another program, such as a tool that talks to the reader, has opened it for itself alone, or the reader was unplugged just then. Close that program; if that does not help, plug the reader in again.</source>
        <translation>Lukija on kytketty, mutta sitä ei voitu avata: jokin toinen ohjelma, esimerkiksi lukijaa käyttävä työkalu, on avannut sen yksin itselleen, tai lukija irrotettiin juuri silloin. Sulje se ohjelma; jos se ei auta, kytke lukija uudelleen.</translation>
    </message>
    <message>
        <source>The reader is plugged in, but this user may not open it. Check that the access rule 70-qtx-reader.rules is installed, then log out and in again, or plug the reader in again. The user guide&apos;s section &quot;Access to the reader (Linux)&quot; tells more.</source>
        <translation>Lukija on kytketty, mutta tällä käyttäjällä ei ole lupaa avata sitä. Tarkista, että käyttöoikeussääntö 70-qtx-reader.rules on asennettu, kirjaudu sitten ulos ja takaisin sisään tai kytke lukija uudelleen. Käyttöoppaan osio ”Access to the reader (Linux)” kertoo lisää.</translation>
    </message>
</context>
<context>
    <name>ResultPath</name>
    <message>
        <source>%1 is a folder; the result file has to be a file. Add the file&apos;s name.</source>
        <translation>%1 on kansio; tulostiedoston on oltava tiedosto. Lisää tiedoston nimi.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket) and keeps no lines. Choose a file.</source>
        <translation>%1 ei ole tavallinen tiedosto (laite, putki tai pistoke) eikä säilytä rivejä. Valitse tiedosto.</translation>
    </message>
    <message>
        <source>%1 lies in %2, where the system shows its devices and its own state; it keeps no files. Choose a file on a disk.</source>
        <translation>%1 on kansiossa %2, jossa järjestelmä näyttää laitteensa ja oman tilansa; siellä ei säily tiedostoja. Valitse tiedosto levyltä.</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>
Commands:
</source>
        <translation>
Komennot:
</translation>
    </message>
    <message>
        <source>Run %1 --help for the commands.</source>
        <translation>Komennot näkyvät komennolla %1 --help.</translation>
    </message>
    <message>
        <source>The QTX desk reader from the command line.</source>
        <translation>QTX-pöytälukija komentoriviltä.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Suoritettava komento.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Komentoa ei annettu.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Tuntematon komento ”%1”.</translation>
    </message>
    <message>
        <source>Formats the card on the reader as a blank card numbered NUMBER.</source>
        <translation>Alustaa lukijalla olevan kortin tyhjäksi kortiksi, jonka numero on NUMBER.</translation>
    </message>
    <message>
        <source>The card number, 0 to %1.</source>
        <translation>Kortin numero, 0–%1.</translation>
    </message>
    <message>
        <source>format takes one card number, a whole number from 0 to %1.</source>
        <translation>format ottaa yhden kortin numeron, kokonaisluvun 0–%1.</translation>
    </message>
    <message>
        <source>The card was not formatted: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Korttia ei alustettu: lukijalla ei ole korttia, tai sitä liikutettiin. Aseta se lukijan päälle tasaisesti ja suorita komento uudelleen.</translation>
    </message>
    <message>
        <source>The folder %1 of the result file is missing; the lines wait. Create it.</source>
        <translation>Tulostiedoston kansio %1 puuttuu; rivit odottavat. Luo se.</translation>
    </message>
    <message>
        <source>No permission to write the result file %1; the lines wait. Let this user write it.</source>
        <translation>Ei oikeutta kirjoittaa tulostiedostoa %1; rivit odottavat. Anna tälle käyttäjälle kirjoitusoikeus.</translation>
    </message>
    <message>
        <source>The result file %1 cannot be opened; another program may hold it. The lines wait.</source>
        <translation>Tulostiedostoa %1 ei voi avata; jokin toinen ohjelma voi pitää sitä hallussaan. Rivit odottavat.</translation>
    </message>
    <message>
        <source>The result file %1 could not be written; the disk may be full. The lines wait. Make room on the disk.</source>
        <translation>Tulostiedostoa %1 ei voitu kirjoittaa; levy voi olla täynnä. Rivit odottavat. Vapauta levytilaa.</translation>
    </message>
    <message>
        <source>The computer could not be kept awake and may go to sleep while the permanent reader runs; turn automatic sleep off in its power settings.</source>
        <translation>Tietokonetta ei voitu pitää hereillä, ja se voi mennä lepotilaan jatkuvan luennan aikana; kytke automaattinen lepotila pois sen virta-asetuksista.</translation>
    </message>
    <message>
        <source>Reads every card presented from now on once and appends its lines to FILE, until ended by a signal or Ctrl+C.</source>
        <translation>Lukee tästä lähtien jokaisen esitetyn kortin kerran ja lisää sen rivit tiedostoon FILE, kunnes signaali tai Ctrl+C lopettaa.</translation>
    </message>
    <message>
        <source>read takes no arguments besides --json.</source>
        <translation>read ei ota muita argumentteja kuin --json.</translation>
    </message>
    <message>
        <source>The card could not be read: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Korttia ei voitu lukea: lukijalla ei ole korttia, tai sitä liikutettiin. Aseta se lukijan päälle tasaisesti ja suorita komento uudelleen.</translation>
    </message>
    <message>
        <source>The reader is busy with another program. Run the command again once that program is done.</source>
        <translation>Lukija on toisen ohjelman varattuna. Suorita komento uudelleen, kun se ohjelma on valmis.</translation>
    </message>
    <message>
        <source>. Plug the reader in and run the command again.</source>
        <translation>. Kytke lukija ja suorita komento uudelleen.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a setup card, then counts down to the unit time; the reader signals at 0.</source>
        <translation>Tekee lukijalla olevasta kortista asetuskortin ja laskee sitten alas leimasimen aikaan; lukija antaa merkin nollassa.</translation>
    </message>
    <message>
        <source>control NUMBER (0 to %1), clear, start or finish.</source>
        <translation>control NUMBER (0–%1), clear, start tai finish.</translation>
    </message>
    <message>
        <source>setup takes control NUMBER, clear, start or finish.</source>
        <translation>setup ottaa control NUMBER, clear, start tai finish.</translation>
    </message>
    <message>
        <source>The control number is a whole number from 0 to %1.</source>
        <translation>Rastinumero on kokonaisluku 0–%1.</translation>
    </message>
    <message>
        <source>The setup card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Asetuskorttia ei kirjoitettu: lukijalla ei ole korttia, tai sitä liikutettiin. Aseta se lukijan päälle tasaisesti ja suorita komento uudelleen.</translation>
    </message>
    <message>
        <source>Tells whether the reader is ready.</source>
        <translation>Kertoo, onko lukija valmis.</translation>
    </message>
    <message>
        <source>status takes no arguments.</source>
        <translation>status ei ota argumentteja.</translation>
    </message>
    <message>
        <source>Makes the card on the reader a command card: units switch on or off, or check their battery.</source>
        <translation>Tekee lukijalla olevasta kortista komentokortin: leimasimet kytkeytyvät päälle tai pois tai tarkistavat paristonsa.</translation>
    </message>
    <message>
        <source>on, off or battery.</source>
        <translation>on, off tai battery.</translation>
    </message>
    <message>
        <source>command takes on, off or battery.</source>
        <translation>command ottaa on, off tai battery.</translation>
    </message>
    <message>
        <source>The command card was not written: no card on the reader, or it was moved. Lay it flat on the reader and run the command again.</source>
        <translation>Komentokorttia ei kirjoitettu: lukijalla ei ole korttia, tai sitä liikutettiin. Aseta se lukijan päälle tasaisesti ja suorita komento uudelleen.</translation>
    </message>
    <message>
        <source>Exit codes:
</source>
        <translation>Paluukoodit:
</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader</source>
        <translation>käyttövirhe: lukijalle ei lähetetty mitään</translation>
    </message>
    <message>
        <source>no reader, or a reader that cannot be opened</source>
        <translation>ei lukijaa, tai lukijaa ei voi avata</translation>
    </message>
    <message>
        <source>the reader stayed busy with another program</source>
        <translation>lukija pysyi toisen ohjelman varattuna</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Näyttää tämän ohjeen.</translation>
    </message>
    <message>
        <source>done: the reader signalled</source>
        <translation>valmis: lukija antoi merkin</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost</source>
        <translation>ei valmis: ei korttia, korttia liikutettiin, solua ei voitu varmentaa, yhteys lukijaan katkesi</translation>
    </message>
    <message>
        <source>The card number %1 is out of range: a card holds 0 to %2.</source>
        <translation>Kortin numero %1 on sallitun alueen ulkopuolella: kortin numero on 0–%2.</translation>
    </message>
    <message>
        <source>event-centre (one line a card, the default) or si-reader (one line a punch).</source>
        <translation>event-centre (yksi rivi korttia kohden, oletus) tai si-reader (yksi rivi leimausta kohden).</translation>
    </message>
    <message>
        <source>--format is event-centre or si-reader.</source>
        <translation>--format ottaa event-centre tai si-reader.</translation>
    </message>
    <message>
        <source>a setup card</source>
        <translation>asetuskortti</translation>
    </message>
    <message>
        <source>a command card (switch on)</source>
        <translation>komentokortti (päälle)</translation>
    </message>
    <message>
        <source>a command card (switch off)</source>
        <translation>komentokortti (pois)</translation>
    </message>
    <message>
        <source>a command card (battery check)</source>
        <translation>komentokortti (paristotarkistus)</translation>
    </message>
    <message>
        <source>a punch card</source>
        <translation>kilpailukortti</translation>
    </message>
    <message>
        <source>Reads the card on the reader: a line Card TAB number, then one line a punch, label TAB time.</source>
        <translation>Lukee lukijalla olevan kortin: rivi Card TAB numero, sitten yksi rivi leimausta kohden, tunniste TAB aika.</translation>
    </message>
    <message>
        <source>Prints one JSON object: {&quot;card&quot;: number, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</source>
        <translation>Tulostaa yhden JSON-olion: {&quot;card&quot;: numero, &quot;punches&quot;: [{&quot;label&quot;, &quot;code&quot;, &quot;time&quot;}]}.</translation>
    </message>
    <message>
        <source>Card %1 is %2, not a punch card: it holds no punches. The reader did not signal.</source>
        <translation>Kortti %1 on %2, ei kilpailukortti: siinä ei ole leimauksia. Lukija ei antanut merkkiä.</translation>
    </message>
    <message>
        <source>not done: no card, card moved, reader lost, or a setup or command card, which holds no punches</source>
        <translation>ei valmis: ei korttia, korttia liikutettiin, yhteys lukijaan katkesi, tai asetus- tai komentokortti, jossa ei ole leimauksia</translation>
    </message>
    <message>
        <source>the reader is ready</source>
        <translation>lukija on valmis</translation>
    </message>
    <message>
        <source>The result file %1 lies on a file system that is mounted read-only; the lines wait. Mount it for writing.</source>
        <translation>Tulostiedosto %1 on vain luku -tilaan liitetyssä tiedostojärjestelmässä; rivit odottavat. Liitä se kirjoitettavaksi.</translation>
    </message>
    <message>
        <source>The result file %1 has gone since the lines before went into it; the lines wait for it to come back. Put it back.</source>
        <translation>Tulostiedosto %1 on kadonnut sen jälkeen, kun edelliset rivit kirjoitettiin siihen; rivit odottavat sen palaamista. Palauta se.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1; it is in %2. Add it to the result file by hand.</source>
        <translation>1 rivi jäi kirjoittamatta tiedostoon %1; se on tiedostossa %2. Lisää se tulostiedostoon käsin.</translation>
    </message>
    <message>
        <source>1 line could not be written to %1, nor to a recovery file; it stays in the journal, and the next start writes it.</source>
        <translation>1 rivi jäi kirjoittamatta tiedostoon %1 ja palautustiedostoon; se jää lokiin, ja seuraava käynnistys kirjoittaa sen.</translation>
    </message>
    <message>
        <source>The countdown was ended before 0; the reader did not signal. Run the command again to set the unit up.</source>
        <translation>Lähtölaskenta lopetettiin ennen nollaa; lukija ei antanut merkkiä. Suorita komento uudelleen leimasimen asettamiseksi.</translation>
    </message>
    <message>
        <source>. Plug the reader in; the permanent reader goes on looking for it.</source>
        <translation>. Kytke lukija; jatkuva luenta etsii sitä edelleen.</translation>
    </message>
    <message>
        <source> The permanent reader goes on trying.</source>
        <translation> Jatkuva luenta yrittää edelleen.</translation>
    </message>
    <message>
        <source>Reader ready again; the permanent reader reads on.</source>
        <translation>Lukija taas valmis; jatkuva luenta jatkaa lukemista.</translation>
    </message>
    <message>
        <source>The reader is free again after %1 s; the permanent reader reads on.</source>
        <translation>Lukija on taas vapaa %1 s jälkeen; jatkuva luenta jatkaa lukemista.</translation>
    </message>
    <message>
        <source>The reader is held by another program%1; the permanent reader keeps trying until it is free.</source>
        <translation>Toinen ohjelma%1 pitää lukijaa varattuna; jatkuva luenta yrittää, kunnes lukija vapautuu.</translation>
    </message>
    <message>
        <source>The reader has been held by another program%1 for %2 s; the permanent reader keeps trying.</source>
        <translation>Toinen ohjelma%1 on pitänyt lukijaa varattuna %2 s; jatkuva luenta yrittää edelleen.</translation>
    </message>
    <message>
        <source>process %1</source>
        <comment>the program that holds the reader</comment>
        <translation>prosessi %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1; they are in %2. Add them to the result file by hand.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n rivi jäi kirjoittamatta tiedostoon %1; se on tiedostossa %2. Lisää se tulostiedostoon käsin.</numerusform>
            <numerusform>%n riviä jäi kirjoittamatta tiedostoon %1; ne ovat tiedostossa %2. Lisää ne tulostiedostoon käsin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be written to %1, nor to a recovery file; they stay in the journal, and the next start writes them.</source>
        <comment>the lines left when permanent ends</comment>
        <translation>
            <numerusform>%n rivi jäi kirjoittamatta tiedostoon %1 ja palautustiedostoon; se jää lokiin, ja seuraava käynnistys kirjoittaa sen.</numerusform>
            <numerusform>%n riviä jäi kirjoittamatta tiedostoon %1 ja palautustiedostoon; ne jäävät lokiin, ja seuraava käynnistys kirjoittaa ne.</numerusform>
        </translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost, or the countdown ended before 0</source>
        <translation>ei valmis: ei korttia, korttia liikutettiin, solua ei voitu varmentaa, yhteys lukijaan katkesi tai lähtölaskenta päättyi ennen nollaa</translation>
    </message>
    <message>
        <source>A folder lies at the result file&apos;s place %1; the lines wait. Move it away.</source>
        <translation>Tulostiedoston paikalla %1 on kansio; rivit odottavat. Siirrä se pois.</translation>
    </message>
    <message>
        <source>Something other than a file (a device, a pipe or a socket) lies at the result file&apos;s place %1; the lines wait. Put the file back.</source>
        <translation>Tulostiedoston paikalla %1 on jokin muu kuin tiedosto (laite, putki tai pistoke); rivit odottavat. Palauta tiedosto.</translation>
    </message>
    <message>
        <source>The result file %1 is held by another program (an office suite or another program that writes to it); its lines wait. Close it there.</source>
        <translation>Tulostiedosto %1 on toisen ohjelman käytössä (toimisto-ohjelman tai muun ohjelman, joka kirjoittaa siihen); sen rivit odottavat. Sulje tiedosto siellä.</translation>
    </message>
    <message>
        <source>No permanent reader starts: this user has no home folder and XDG_DATA_HOME is not set, so the journal of signalled cards would have no place where the next start finds it.</source>
        <translation>Jatkuva luenta ei käynnisty: tällä käyttäjällä ei ole kotikansiota eikä XDG_DATA_HOME ole asetettu, joten merkin saaneiden korttien lokilla ei olisi paikkaa, josta seuraava käynnistys sen löytää.</translation>
    </message>
    <message>
        <source>done: the reader signalled (permanent: every card&apos;s lines are in the result file)</source>
        <translation>valmis: lukija antoi merkin (permanent: jokaisen kortin rivit ovat tulostiedostossa)</translation>
    </message>
    <message>
        <source>not done: no card, card moved, a cell that did not verify, reader lost
     (read: a setup or command card; permanent: some lines are in a recovery file)</source>
        <translation>ei valmis: ei korttia, korttia liikutettiin, solua ei voitu varmentaa, yhteys lukijaan katkesi
     (read: asetus- tai komentokortti; permanent: osa riveistä on palautustiedostossa)</translation>
    </message>
    <message>
        <source>some lines are in no file yet: they wait in the journal for the next start</source>
        <translation>osa riveistä ei ole vielä missään tiedostossa: ne odottavat lokissa seuraavaa käynnistystä</translation>
    </message>
    <message>
        <source>some cards were not signalled and their lines are in no file: present them again</source>
        <translation>osa korteista ei saanut merkkiä eikä niiden rivejä ole missään tiedostossa: esitä ne uudelleen</translation>
    </message>
    <message>
        <source>Permanent reading could be taken now; the station reads cards.</source>
        <translation>Jatkuvan luennan sai nyt; asema lukee kortteja.</translation>
    </message>
    <message>
        <source>The station tries again every %1 s, and says this again every minute while it lasts.</source>
        <translation>Asema yrittää uudelleen %1 s:n välein ja kertoo tämän uudelleen joka minuutti niin kauan kuin tilanne jatkuu.</translation>
    </message>
    <message>
        <source>its lines wait in the journal for the result file.</source>
        <translation>sen rivit odottavat lokissa tulostiedostoa.</translation>
    </message>
    <message>
        <source>its lines are in the recovery file %1: add them to the result file by hand.</source>
        <translation>sen rivit ovat palautustiedostossa %1: lisää ne tulostiedostoon käsin.</translation>
    </message>
    <message>
        <source>its lines are in the result file %1.</source>
        <translation>sen rivit ovat tulostiedostossa %1.</translation>
    </message>
    <message>
        <source>Card %1 was presented again and signalled, with no second line; %2</source>
        <translation>Kortti %1 esitettiin uudelleen ja lukija antoi merkin, ilman toista riviä; %2</translation>
    </message>
    <message>
        <source>Card %1 was presented again but not signalled: present it once more. No second line; %2</source>
        <translation>Kortti %1 esitettiin uudelleen, mutta lukija ei antanut merkkiä: esitä se vielä kerran. Ei toista riviä; %2</translation>
    </message>
    <message>
        <source>Card %1 was not signalled: the reader went away or did not take the signal. Its lines are kept; present it again as the next card, and it is signalled without a second line.</source>
        <translation>Lukija ei antanut merkkiä kortista %1: lukija katosi tai ei ottanut merkkiä vastaan. Sen rivit ovat tallessa; esitä se uudelleen seuraavana korttina, niin lukija antaa merkin ilman toista riviä.</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file</source>
        <translation>jokaisen kortin rivit ovat tulostiedostossa</translation>
    </message>
    <message>
        <source>some lines are in a recovery file, named on standard error</source>
        <translation>osa riveistä on palautustiedostossa, jonka virhetuloste nimeää</translation>
    </message>
    <message>
        <source>another permanent reader runs on this computer, or who reads permanently cannot be established</source>
        <translation>tällä tietokoneella on jo käynnissä toinen jatkuva luenta, tai ei voida todeta, kuka lukee jatkuvasti</translation>
    </message>
    <message>
        <source>Card %1 was never signalled; its lines are kept. Presented again as the next card to a permanent reader, it is signalled without a second line.</source>
        <translation>Kortista %1 ei koskaan annettu merkkiä; sen rivit ovat tallessa. Kun se esitetään jatkuvalle luennalle seuraavana korttina, lukija antaa merkin ilman toista riviä.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were never signalled: %1. Their lines are kept; presented again as the next card to a permanent reader, each is signalled without a second line.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n kortista ei koskaan annettu merkkiä: %1. Sen rivit ovat tallessa; kun se esitetään jatkuvalle luennalle seuraavana korttina, lukija antaa merkin ilman toista riviä.</numerusform>
            <numerusform>%n kortista ei koskaan annettu merkkiä: %1. Niiden rivit ovat tallessa; kun jokin niistä esitetään jatkuvalle luennalle seuraavana korttina, lukija antaa merkin ilman toista riviä.</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 was not signalled and its lines are in no file: present it again to a permanent reader.</source>
        <translation>Kortti %1 ei saanut merkkiä eikä sen rivejä ole missään tiedostossa: esitä se uudelleen jatkuvalle luennalle.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards were not signalled and their lines are in no file: %1. Present them again to a permanent reader.</source>
        <comment>the cards left when permanent ends</comment>
        <translation>
            <numerusform>%n kortti ei saanut merkkiä eikä sen rivejä ole missään tiedostossa: %1. Esitä se uudelleen jatkuvalle luennalle.</numerusform>
            <numerusform>%n korttia ei saanut merkkiä eikä niiden rivejä ole missään tiedostossa: %1. Esitä ne uudelleen jatkuvalle luennalle.</numerusform>
        </translation>
    </message>
    <message>
        <source>done, but standard output could not be written
     (read: the card was read and signalled, its text not printed)</source>
        <translation>valmis, mutta vakiotulosteeseen ei voitu kirjoittaa
     (read: kortti luettiin ja lukija antoi merkin, sen tekstiä ei tulostettu)</translation>
    </message>
    <message>
        <source>1 message could not be written to standard error, which was not read; it was left out.</source>
        <translation>1 viesti jäi kirjoittamatta vakiovirhetulosteeseen, jota kukaan ei lukenut; se jätettiin pois.</translation>
    </message>
    <message numerus="yes">
        <source>%n messages could not be written to standard error, which was not read; they were left out.</source>
        <comment>messages left out</comment>
        <translation>
            <numerusform>%n viesti jäi kirjoittamatta vakiovirhetulosteeseen, jota kukaan ei lukenut; se jätettiin pois.</numerusform>
            <numerusform>%n viestiä jäi kirjoittamatta vakiovirhetulosteeseen, jota kukaan ei lukenut; ne jätettiin pois.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row could not be printed on standard output, which was not read; it was left out. Its card was read as ever.</source>
        <translation>1 rivi jäi tulostamatta vakiotulosteeseen, jota kukaan ei lukenut; se jätettiin pois. Sen kortti luettiin tavalliseen tapaan.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows could not be printed on standard output, which was not read; they were left out. Their cards were read as ever.</source>
        <comment>rows left out</comment>
        <translation>
            <numerusform>%n rivi jäi tulostamatta vakiotulosteeseen, jota kukaan ei lukenut; se jätettiin pois. Sen kortti luettiin tavalliseen tapaan.</numerusform>
            <numerusform>%n riviä jäi tulostamatta vakiotulosteeseen, jota kukaan ei lukenut; ne jätettiin pois. Niiden kortit luettiin tavalliseen tapaan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Standard output cannot be written (%1); the rows are not printed from now on. The cards are read as ever.</source>
        <translation>Vakiotulosteeseen ei voi kirjoittaa (%1); rivejä ei tulosteta tästä lähtien. Kortit luetaan tavalliseen tapaan.</translation>
    </message>
    <message>
        <source>the program was made to end before it was read</source>
        <translation>ohjelma lopetettiin ennen kuin sitä luettiin</translation>
    </message>
    <message>
        <source>Standard output could not be written (%1); what the command printed is lost.</source>
        <translation>Vakiotulosteeseen ei voitu kirjoittaa (%1); se, mitä komento tulosti, on menetetty.</translation>
    </message>
    <message>
        <source>the card was read and the reader signalled, but its text could not be printed</source>
        <translation>kortti luettiin ja lukija antoi merkin, mutta sen tekstiä ei voitu tulostaa</translation>
    </message>
    <message>
        <source>Card %1 was read and the reader signalled, but its text could not be printed: standard output could not be written (%2). Read the card again.</source>
        <translation>Kortti %1 luettiin ja lukija antoi merkin, mutta sen tekstiä ei voitu tulostaa: vakiotulosteeseen ei voitu kirjoittaa (%2). Lue kortti uudelleen.</translation>
    </message>
    <message>
        <source>done, but standard output could not be written</source>
        <translation>valmis, mutta vakiotulosteeseen ei voitu kirjoittaa</translation>
    </message>
    <message>
        <source>the reader is ready, but standard output could not be written</source>
        <translation>lukija on valmis, mutta vakiotulosteeseen ei voitu kirjoittaa</translation>
    </message>
    <message>
        <source>every card&apos;s lines are in the result file, but standard output could not be written</source>
        <translation>jokaisen kortin rivit ovat tulostiedostossa, mutta vakiotulosteeseen ei voitu kirjoittaa</translation>
    </message>
    <message>
        <source>database init CONNINFO: makes the table qtx_readout that the stations write into, for the event&apos;s administrator; what is there already stays.</source>
        <translation>database init CONNINFO: luo taulun qtx_readout, johon asemat kirjoittavat, tapahtuman ylläpitäjälle; se, mikä on jo olemassa, säilyy.</translation>
    </message>
    <message>
        <source>What to do: init.</source>
        <translation>Mitä tehdään: init.</translation>
    </message>
    <message>
        <source>The database: a libpq connection string or URI, without a password.</source>
        <translation>Tietokanta: libpq-yhteysmerkkijono tai URI, ilman salasanaa.</translation>
    </message>
    <message>
        <source>the table is there, of this version</source>
        <translation>taulu on olemassa, tätä versiota</translation>
    </message>
    <message>
        <source>the database could not be reached or refused the table</source>
        <translation>tietokantaan ei saatu yhteyttä tai se hylkäsi taulun</translation>
    </message>
    <message>
        <source>usage error, a connection string that cannot be read or holds a password, or a table of another schema version</source>
        <translation>käyttövirhe, yhteysmerkkijono, jota ei voi lukea tai jossa on salasana, tai taulu, jonka skeemaversio on toinen</translation>
    </message>
    <message>
        <source>database takes init and a connection string.</source>
        <translation>database ottaa init-sanan ja yhteysmerkkijonon.</translation>
    </message>
    <message>
        <source>The table could not be made: %1</source>
        <translation>Taulua ei voitu luoda: %1</translation>
    </message>
    <message>
        <source>The table qtx_readout is ready (schema version %1).</source>
        <translation>Taulu qtx_readout on valmis (skeemaversio %1).</translation>
    </message>
    <message>
        <source>1 row waits for the database since %1: %2. It stays in the journal and goes as soon as the database takes it.</source>
        <translation>1 rivi odottaa tietokantaa kello %1 alkaen: %2. Se jää lokiin ja lähtee heti, kun tietokanta ottaa sen vastaan.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait for the database since %1: %2. They stay in the journal and go as soon as the database takes them.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n rivi odottaa tietokantaa kello %1 alkaen: %2. Se jää lokiin ja lähtee heti, kun tietokanta ottaa sen vastaan.</numerusform>
            <numerusform>%n riviä odottaa tietokantaa kello %1 alkaen: %2. Ne jäävät lokiin ja lähtevät heti, kun tietokanta ottaa ne vastaan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every row that waited is in the database now.</source>
        <translation>Jokainen odottanut rivi on nyt tietokannassa.</translation>
    </message>
    <message>
        <source>The database holds record %1 of this station (card %2 here) with other content already: the row stays in the journal and is not sent again in this run. Was the data folder restored from a backup?</source>
        <translation>Tietokannassa on jo tämän aseman tietue %1 (täällä kortti %2) eri sisällöllä: rivi jää lokiin, eikä sitä lähetetä uudelleen tällä ajokerralla. Palautettiinko datakansio varmuuskopiosta?</translation>
    </message>
    <message>
        <source>The result file; none with --database alone.</source>
        <translation>Tulostiedosto; ei yhtään pelkällä --database-valinnalla.</translation>
    </message>
    <message>
        <source>Also writes every card, exactly once, into the table qtx_readout of this PostgreSQL database: a libpq connection string or URI, without a password (that goes in ~/.pgpass, PGPASSFILE or a pg_service file).</source>
        <translation>Kirjoittaa lisäksi jokaisen kortin täsmälleen kerran tämän PostgreSQL-tietokannan tauluun qtx_readout: libpq-yhteysmerkkijono tai URI, ilman salasanaa (se kuuluu tiedostoon ~/.pgpass, PGPASSFILE-tiedostoon tai pg_service-tiedostoon).</translation>
    </message>
    <message>
        <source>The station&apos;s name in the database&apos;s rows, unique among the event&apos;s stations (default: the computer&apos;s name).</source>
        <translation>Aseman nimi tietokannan riveillä, yksilöllinen tapahtuman asemien kesken (oletus: tietokoneen nimi).</translation>
    </message>
    <message>
        <source>usage error: nothing was sent to the reader; also a connection string that cannot be read or holds a password, and a table of another schema version</source>
        <translation>käyttövirhe: lukijalle ei lähetetty mitään; myös yhteysmerkkijono, jota ei voi lukea tai jossa on salasana, ja taulu, jonka skeemaversio on toinen</translation>
    </message>
    <message>
        <source>some lines are in no file yet, or some rows not in the database yet: they wait in the journal for the next start</source>
        <translation>osa riveistä ei ole vielä missään tiedostossa tai tietokannassa: ne odottavat lokissa seuraavaa käynnistystä</translation>
    </message>
    <message>
        <source>permanent takes one result file, a database (--database CONNINFO), or both.</source>
        <translation>permanent ottaa yhden tulostiedoston, tietokannan (--database CONNINFO) tai molemmat.</translation>
    </message>
    <message>
        <source>--station needs a name.</source>
        <translation>--station tarvitsee nimen.</translation>
    </message>
    <message>
        <source>--station names the station in a database: give --database as well.</source>
        <translation>--station nimeää aseman tietokannassa: anna myös --database.</translation>
    </message>
    <message>
        <source>The station&apos;s record numbers cannot be kept: %1. No card is read.</source>
        <translation>Aseman tietuenumeroita ei voida pitää: %1. Yhtään korttia ei lueta.</translation>
    </message>
    <message>
        <source>The database&apos;s table is of another version: %1. The rows stay in the journal.</source>
        <translation>Tietokannan taulu on toista versiota: %1. Rivit jäävät lokiin.</translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database; the next start of permanent --database sends it.</source>
        <translation>1 rivi odottaa lokissa tietokantaa; permanent --database lähettää sen seuraavalla käynnistyksellä.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database; the next start of permanent --database sends them.</source>
        <comment>rows left when permanent ends</comment>
        <translation>
            <numerusform>%n rivi odottaa lokissa tietokantaa; permanent --database lähettää sen seuraavalla käynnistyksellä.</numerusform>
            <numerusform>%n riviä odottaa lokissa tietokantaa; permanent --database lähettää ne seuraavalla käynnistyksellä.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row waits in the journal for the database, read at %1; permanent --database sends it and says why it waits.</source>
        <translation>1 rivi odottaa lokissa tietokantaa, luettu %1; permanent --database lähettää sen ja kertoo, miksi se odottaa.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows wait in the journal for the database, the oldest read at %1; permanent --database sends them and says why they wait.</source>
        <comment>rows waiting for the database</comment>
        <translation>
            <numerusform>%n rivi odottaa lokissa tietokantaa, luettu %1; permanent --database lähettää sen ja kertoo, miksi se odottaa.</numerusform>
            <numerusform>%n riviä odottaa lokissa tietokantaa, vanhin luettu %1; permanent --database lähettää ne ja kertoo, miksi ne odottavat.</numerusform>
        </translation>
    </message>
    <message>
        <source>The station last said why they wait: %1</source>
        <translation>Aseman viimeksi kertoma syy odotukselle: %1</translation>
    </message>
</context>
<context>
    <name>qtx::ReaderStatusLine</name>
    <message>
        <source>Reader status</source>
        <translation>Lukijan tila</translation>
    </message>
    <message>
        <source>Reader lock unusable</source>
        <translation>Lukijan lukko ei käytettävissä</translation>
    </message>
</context>
<context>
    <name>qtx::TForm1</name>
    <message>
        <source>Punches</source>
        <translation>Leimaukset</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
</context>
</TS>
