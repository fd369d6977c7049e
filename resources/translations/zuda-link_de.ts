<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppendOnlyFile</name>
    <message>
        <source>%1; the part of the line written could not be removed (%2)</source>
        <extracomment>%1 is what went wrong with the log&apos;s line, %2 the system&apos;s reason.</extracomment>
        <translation>%1; der geschriebene Teil der Zeile konnte nicht entfernt werden (%2)</translation>
    </message>
    <message>
        <source>%1; the log is cut back to its last whole line</source>
        <extracomment>%1 is what went wrong with the log&apos;s line.</extracomment>
        <translation>%1; das Protokoll wird auf seine letzte vollständige Zeile gekürzt</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes were written</source>
        <translation>von der Zeile wurden nur %1 von %2 Bytes geschrieben</translation>
    </message>
    <message>
        <source>the log is not open</source>
        <translation>das Protokoll ist nicht geöffnet</translation>
    </message>
    <message>
        <source>it could not be saved to the disk (%1)</source>
        <translation>die Zeile konnte nicht auf dem Datenträger gesichert werden (%1)</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>SAVE</source>
        <extracomment>Drawn on the button that writes the chosen firmware: one bold word in a button 93 x 33 px.</extracomment>
        <translation>FLASHEN</translation>
    </message>
    <message>
        <source>SELECT</source>
        <extracomment>Drawn on the button that takes the chosen ESC model: one bold word in a button 93 x 33 px.</extracomment>
        <translation>WÄHLEN</translation>
    </message>
    <message>
        <source>Software version</source>
        <extracomment>Drawn to the left of the box with the program&apos;s version number, right-aligned in at most 180 px.</extracomment>
        <translation>Softwareversion</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s caption; %1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1，版本 1.0</source>
        <extracomment>The About box&apos;s first line, &quot;&lt;program name&gt;, version 1.0&quot;, written in Chinese in the source (a full-width comma, then &quot;version&quot;); %1 is the program&apos;s name.</extracomment>
        <translation>%1, Version 1.0</translation>
    </message>
    <message>
        <source>Writes firmware into the ESC and its Program Card.</source>
        <translation>Schreibt Firmware in den ESC und seine Programmierkarte.</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Database :</source>
        <extracomment>The caption to the left of the product catalogue&apos;s version.</extracomment>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Database version</source>
        <translation>Datenbankversion</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s only button, which closes it.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CZelvonarRirovaTARVOUSBLinkDlg</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar&apos;s File menu.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: closes the window.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <extracomment>The menu bar&apos;s Device menu: which device is written (ESC or Program Card), and Fix Mode.</extracomment>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <source>&amp;ESC</source>
        <extracomment>Device menu: the ESC (the car&apos;s speed controller) is the device to write.</extracomment>
        <translation>&amp;ESC</translation>
    </message>
    <message>
        <source>&amp;Program Card</source>
        <extracomment>Device menu: the Program Card is the device to write.</extracomment>
        <translation>&amp;Programmierkarte</translation>
    </message>
    <message>
        <source>&amp;Fix Mode</source>
        <extracomment>Device menu, a check mark: the ESC is written through its boot loader (to mend a half-written ESC).</extracomment>
        <translation>&amp;Reparaturmodus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s Help menu.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: opens the About box.</extracomment>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Software version</source>
        <extracomment>What the box with the program&apos;s version number is, for a screen reader.</extracomment>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <extracomment>A row label: no device of this row is connected.</extracomment>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>None Selected</source>
        <extracomment>The ESC model row&apos;s label while no model is chosen.</extracomment>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <source>Status Message</source>
        <extracomment>The status line&apos;s text until the window&apos;s start has set its first prompt.</extracomment>
        <translation>Statusmeldung</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the status line is, for a screen reader.</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>关于 %1(&amp;A)...</source>
        <extracomment>The About item of the window&apos;s system menu (Windows), written in Chinese in the source: &quot;About &lt;program name&gt;&quot;; %1 is the program&apos;s name, (&amp;A) its shortcut.</extracomment>
        <translation>Ü&amp;ber %1...</translation>
    </message>
    <message>
        <source>Stopped during the transfer: the device is half-written and needs a new write.</source>
        <translation>Während der Übertragung abgebrochen: Das Gerät ist halb geschrieben und muss erneut beschrieben werden.</translation>
    </message>
    <message>
        <source>The firmware is being written: the window closes once it is. Press Ctrl-C again within 3 s to stop anyway, leaving the device half-written.</source>
        <translation>Die Firmware wird geschrieben: Das Fenster schließt sich, sobald sie geschrieben ist. Drücken Sie innerhalb von 3 s erneut Strg+C, um trotzdem abzubrechen; das Gerät bleibt dann halb geschrieben.</translation>
    </message>
    <message>
        <source>active</source>
        <extracomment>A row&apos;s indicator, for a screen reader: its device (or model) is there and chosen.</extracomment>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>inactive</source>
        <extracomment>A row&apos;s indicator, for a screen reader: its device (or model) is not there or not chosen.</extracomment>
        <translation>inaktiv</translation>
    </message>
</context>
<context>
    <name>CableDiagnosis</name>
    <message>
        <source>pid %1: %2 (holds a lock on it)</source>
        <extracomment>%1 is a process id, %2 the program&apos;s command.</extracomment>
        <translation>PID %1: %2 (hält eine Sperre darauf)</translation>
    </message>
    <message>
        <source>pid %1: %2</source>
        <translation>PID %1: %2</translation>
    </message>
    <message>
        <source>Plug the cable in, or try another USB socket or lead. &quot;lsusb&quot; lists it once the computer sees it.</source>
        <translation>Stecken Sie das Kabel ein oder versuchen Sie eine andere USB-Buchse oder ein anderes USB-Kabel. „lsusb“ führt es auf, sobald der Computer es erkennt.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no serial port</comment>
        <translation>keiner</translation>
    </message>
    <message>
        <source>no driver</source>
        <translation>kein Treiber</translation>
    </message>
    <message>
        <source>driver %1</source>
        <translation>Treiber %1</translation>
    </message>
    <message>
        <source>The cable&apos;s USB device is there, but no serial driver is bound to it, so no serial port exists for it.</source>
        <translation>Das USB-Gerät des Kabels ist vorhanden, aber kein serieller Treiber ist daran gebunden, daher gibt es dafür keinen seriellen Port.</translation>
    </message>
    <message>
        <source>Load the bridge&apos;s kernel driver: &quot;sudo modprobe %1&quot;, then unplug the cable and plug it in again.</source>
        <translation>Laden Sie den Kerneltreiber der USB-Seriell-Brücke: „sudo modprobe %1“; ziehen Sie dann das Kabel ab und stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <source>The cable&apos;s USB device is there, but the driver &quot;%1&quot; holds its interface instead of a serial driver, so no serial port exists for it. The braille-display service (%2) takes this USB-serial bridge for a braille display on some distributions.</source>
        <translation>Das USB-Gerät des Kabels ist vorhanden, aber statt eines seriellen Treibers belegt der Treiber „%1“ seine Schnittstelle, daher gibt es dafür keinen seriellen Port. Der Braillezeilen-Dienst (%2) hält diese USB-Seriell-Brücke auf manchen Distributionen für eine Braillezeile.</translation>
    </message>
    <message>
        <source>Unless a braille display is used here, remove the service (&quot;sudo apt remove %1&quot;) or stop it taking the cable (&quot;sudo systemctl mask %1-udev.service %1.service&quot;); then load &quot;sudo modprobe %2&quot; and plug the cable in again.</source>
        <translation>Sofern hier keine Braillezeile verwendet wird, entfernen Sie den Dienst („sudo apt remove %1“) oder hindern Sie ihn daran, das Kabel zu belegen („sudo systemctl mask %1-udev.service %1.service“); laden Sie dann den Treiber mit „sudo modprobe %2“ und stecken Sie das Kabel erneut ein.</translation>
    </message>
    <message>
        <source>The cable&apos;s USB device is there, but the driver &quot;%1&quot; holds its interface instead of a serial driver, so no serial port exists for it.</source>
        <translation>Das USB-Gerät des Kabels ist vorhanden, aber statt eines seriellen Treibers belegt der Treiber „%1“ seine Schnittstelle, daher gibt es dafür keinen seriellen Port.</translation>
    </message>
    <message>
        <source>Stop or reconfigure the program that claimed the cable, load the bridge&apos;s driver (&quot;sudo modprobe %1&quot;) and plug the cable in again.</source>
        <translation>Beenden Sie das Programm, das das Kabel belegt hat, oder konfigurieren Sie es um, laden Sie den Treiber der USB-Seriell-Brücke („sudo modprobe %1“) und stecken Sie das Kabel erneut ein.</translation>
    </message>
    <message>
        <source>This user may not open the cable&apos;s port %1 (owner %2, group %3, mode %4).</source>
        <translation>Dieser Benutzer darf den Port %1 des Kabels nicht öffnen (Eigentümer %2, Gruppe %3, Modus %4).</translation>
    </message>
    <message>
        <source>Install the program&apos;s udev rule (the package puts it in /usr/lib/udev/rules.d/%1; by hand: &quot;sudo cp %1 /etc/udev/rules.d/ &amp;&amp; sudo udevadm control --reload &amp;&amp; sudo udevadm trigger&quot;), then unplug the cable and plug it in again. Do not join the port&apos;s group %2: it gives far more than this port.</source>
        <translation>Installieren Sie die udev-Regel des Programms (das Paket legt sie unter /usr/lib/udev/rules.d/%1 ab; von Hand: „sudo cp %1 /etc/udev/rules.d/ &amp;&amp; sudo udevadm control --reload &amp;&amp; sudo udevadm trigger“), ziehen Sie dann das Kabel ab und stecken Sie es wieder ein. Treten Sie nicht der Gruppe %2 des Ports bei: Sie gewährt weit mehr als nur diesen Port.</translation>
    </message>
    <message>
        <source>The udev rule is installed (%1) but has not given this user the port: unplug the cable and plug it in again, and log in at the seat rather than remotely. Do not join the port&apos;s group %2: it gives far more than this port.</source>
        <translation>Die udev-Regel ist installiert (%1), hat diesem Benutzer den Port aber nicht freigegeben: Ziehen Sie das Kabel ab, stecken Sie es wieder ein und melden Sie sich direkt am Rechner statt aus der Ferne an. Treten Sie nicht der Gruppe %2 des Ports bei: Sie gewährt weit mehr als nur diesen Port.</translation>
    </message>
    <message>
        <source>Install the program&apos;s udev rule (the package puts it in /usr/lib/udev/rules.d/%1; by hand: &quot;sudo cp %1 /etc/udev/rules.d/ &amp;&amp; sudo udevadm control --reload &amp;&amp; sudo udevadm trigger&quot;), or join the port&apos;s group: &quot;sudo usermod -aG %2 $USER&quot;. Then log out and in again.</source>
        <translation>Installieren Sie die udev-Regel des Programms (das Paket legt sie unter /usr/lib/udev/rules.d/%1 ab; von Hand: „sudo cp %1 /etc/udev/rules.d/ &amp;&amp; sudo udevadm control --reload &amp;&amp; sudo udevadm trigger“) oder treten Sie der Gruppe des Ports bei: „sudo usermod -aG %2 $USER“. Melden Sie sich danach ab und wieder an.</translation>
    </message>
    <message>
        <source>The udev rule is installed (%1) but has not given this user the port: unplug the cable and plug it in again, and log in at the seat rather than remotely; or join the port&apos;s group: &quot;sudo usermod -aG %2 $USER&quot;, then log out and in again.</source>
        <translation>Die udev-Regel ist installiert (%1), hat diesem Benutzer den Port aber nicht freigegeben: Ziehen Sie das Kabel ab, stecken Sie es wieder ein und melden Sie sich direkt am Rechner statt aus der Ferne an; oder treten Sie der Gruppe des Ports bei: „sudo usermod -aG %2 $USER“, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Another program holds the cable&apos;s port %1.</source>
        <translation>Ein anderes Programm belegt den Port %1 des Kabels.</translation>
    </message>
    <message>
        <source>Another program holds the cable&apos;s port %1. The modem-probing service (%2) is probing it as a modem.</source>
        <translation>Ein anderes Programm belegt den Port %1 des Kabels. Der Modem-Erkennungsdienst (%2) prüft ihn gerade auf ein Modem.</translation>
    </message>
    <message>
        <source>Install the program&apos;s udev rule (%1), which tells %2 to leave the cable alone, and plug the cable in again; or stop the service: &quot;sudo systemctl stop %2&quot;.</source>
        <translation>Installieren Sie die udev-Regel des Programms (%1), die %2 anweist, das Kabel in Ruhe zu lassen, und stecken Sie das Kabel erneut ein; oder beenden Sie den Dienst: „sudo systemctl stop %2“.</translation>
    </message>
    <message>
        <source>Close the program that holds it (a terminal program, another copy of this one), or end it: &quot;kill %1&quot;.</source>
        <translation>Schließen Sie das Programm, das ihn belegt (ein Terminalprogramm, eine weitere Instanz dieses Programms), oder beenden Sie es: „kill %1“.</translation>
    </message>
    <message>
        <source>Close the program that holds it (a terminal program, another copy of this one); a program of another user is listed only when run as root.</source>
        <translation>Schließen Sie das Programm, das ihn belegt (ein Terminalprogramm, eine weitere Instanz dieses Programms); ein Programm eines anderen Benutzers wird nur bei Ausführung als root aufgeführt.</translation>
    </message>
    <message>
        <source>The cable&apos;s port %1 does not open: %2.</source>
        <extracomment>%2 is why: a short description or the system&apos;s own words.</extracomment>
        <translation>Der Port %1 des Kabels lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>The port&apos;s device node is missing: unplug the cable and plug it in again; if it stays missing, the device manager (udev) is not running.</source>
        <translation>Die Gerätedatei des Ports fehlt: Ziehen Sie das Kabel ab und stecken Sie es wieder ein; fehlt sie weiterhin, läuft die Geräteverwaltung (udev) nicht.</translation>
    </message>
    <message>
        <source>Unplug the cable and plug it in again; if it persists, look at &quot;sudo dmesg&quot; for the bridge&apos;s messages.</source>
        <translation>Ziehen Sie das Kabel ab und stecken Sie es wieder ein; besteht das Problem weiterhin, suchen Sie in der Ausgabe von „sudo dmesg“ nach den Meldungen der USB-Seriell-Brücke.</translation>
    </message>
    <message>
        <source>The cable&apos;s port %1 opens at 19200 baud 8N1: the cable works.</source>
        <translation>Der Port %1 des Kabels lässt sich mit 19200 Baud 8N1 öffnen: Das Kabel funktioniert.</translation>
    </message>
    <message>
        <source>The cable cannot be inspected on this system.</source>
        <translation>Das Kabel kann auf diesem System nicht untersucht werden.</translation>
    </message>
</context>
<context>
    <name>CatalogueCheck</name>
    <message>
        <source>the catalogue&apos;s FileName is an absolute name</source>
        <translation>der FileName des Katalogs ist ein absoluter Name</translation>
    </message>
    <message>
        <source>the catalogue&apos;s FileName leaves the catalogue&apos;s folder (&quot;..&quot;)</source>
        <translation>der FileName des Katalogs verlässt den Ordner des Katalogs („..“)</translation>
    </message>
    <message>
        <source>the catalogue&apos;s FileName holds a path separator; Firmware/ holds files only</source>
        <translation>der FileName des Katalogs enthält einen Pfadtrenner; Firmware/ enthält nur Dateien</translation>
    </message>
    <message>
        <source>the catalogue&apos;s FileName is no plain file name</source>
        <translation>der FileName des Katalogs ist kein einfacher Dateiname</translation>
    </message>
    <message>
        <source>the catalogue&apos;s FileName holds a control character</source>
        <translation>der FileName des Katalogs enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>does not open</source>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>offered for %1, is missing from Firmware/</source>
        <extracomment>%1 is a device or an ESC model; the sentence&apos;s subject is the file named before it.</extracomment>
        <translation>angeboten für %1, fehlt in Firmware/</translation>
    </message>
    <message>
        <source>offered for %1, would be refused by an update: %2</source>
        <extracomment>%1 is a device or an ESC model, %2 why the file is refused.</extracomment>
        <translation>angeboten für %1, würde von einem Update abgelehnt: %2</translation>
    </message>
</context>
<context>
    <name>CatalogueChoice</name>
    <message>
        <source>The installed catalogue %1 cannot be used (%2); the one beside the program is used instead. &quot;zuda-link-cli catalogue restore&quot; goes back to the one before it.</source>
        <extracomment>%1 is the installed catalogue&apos;s folder, %2 why it cannot be used.</extracomment>
        <translation>Der installierte Katalog %1 kann nicht verwendet werden (%2); stattdessen wird der Katalog neben dem Programm verwendet. „zuda-link-cli catalogue restore“ kehrt zum vorherigen Katalog zurück.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 does not open</source>
        <translation>%1 lässt sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>CatalogueCommand</name>
    <message>
        <source>named with --catalogue</source>
        <extracomment>Where the catalogue in use comes from: &quot;In use: &lt;file&gt; (named with --catalogue)&quot;.</extracomment>
        <translation>mit --catalogue genannt</translation>
    </message>
    <message>
        <source>installed by this user</source>
        <extracomment>Where the catalogue in use comes from: &quot;In use: &lt;file&gt; (installed by this user)&quot;.</extracomment>
        <translation>von diesem Benutzer installiert</translation>
    </message>
    <message>
        <source>beside the program</source>
        <extracomment>Where the catalogue in use comes from: &quot;In use: &lt;file&gt; (beside the program)&quot;.</extracomment>
        <translation>neben dem Programm</translation>
    </message>
    <message>
        <source>Installed: %1</source>
        <extracomment>A label padded with spaces: the value (%1, a folder) starts in column 12, as in the lines below it.</extracomment>
        <translation>Abgelegt:  %1</translation>
    </message>
    <message>
        <source>Version:   %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 12.</extracomment>
        <translation>Version:   %1</translation>
    </message>
    <message>
        <source>Firmware:  %1 files offered, each passes the checks an update makes</source>
        <extracomment>A label padded with spaces: the value starts in column 12. %1 is the number of firmware files.</extracomment>
        <translation>Firmware:  %1 Dateien angeboten, jede besteht die Prüfungen eines Updates</translation>
    </message>
    <message>
        <source>The window and zuda-link-cli use it from their next start; &quot;zuda-link-cli catalogue restore&quot; goes back to the one before.</source>
        <translation>Das Fenster und zuda-link-cli verwenden ihn ab ihrem nächsten Start; &quot;zuda-link-cli catalogue restore&quot; kehrt zum vorigen zurück.</translation>
    </message>
    <message>
        <source>The catalogue cannot be installed: %1. The catalogue in use is unchanged.</source>
        <extracomment>%1 is why the catalogue cannot be copied into place.</extracomment>
        <translation>Der Katalog kann nicht installiert werden: %1. Der verwendete Katalog bleibt unverändert.</translation>
    </message>
    <message>
        <source>The catalogue %1 is refused; the catalogue in use is unchanged:</source>
        <extracomment>%1 is the folder or .zip given; a list of the reasons follows, one a line.</extracomment>
        <translation>Der Katalog %1 wird abgelehnt; der verwendete Katalog bleibt unverändert:</translation>
    </message>
    <message>
        <source>Nothing restored: %1.</source>
        <extracomment>%1 is why nothing can be restored.</extracomment>
        <translation>Nichts wiederhergestellt: %1.</translation>
    </message>
    <message>
        <source>Restored: the catalogue beside the program is in use again.</source>
        <translation>Wiederhergestellt: Der Katalog neben dem Programm wird wieder verwendet.</translation>
    </message>
    <message>
        <source>Restored: %1 is in use again.</source>
        <extracomment>%1 is the catalogue&apos;s folder.</extracomment>
        <translation>Wiederhergestellt: %1 wird wieder verwendet.</translation>
    </message>
    <message>
        <source>In use:   %1 (%2)</source>
        <extracomment>A label padded with spaces: the value starts in column 11, as in the lines below it. %1 is the catalogue&apos;s file, %2 where it comes from (&quot;installed by this user&quot;).</extracomment>
        <translation>Aktiv:    %1 (%2)</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>In place of the catalogue&apos;s version when it does not open.</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 11.</extracomment>
        <translation>Version:  %1</translation>
    </message>
    <message>
        <source>Restore:  goes back to %1</source>
        <extracomment>A label padded with spaces: the value starts in column 11. %1 is the folder &quot;restore&quot; goes back to.</extracomment>
        <translation>restore:  kehrt zurück zu %1</translation>
    </message>
    <message>
        <source>Installs: %1</source>
        <extracomment>A label padded with spaces: the value starts in column 11. %1 is the folder the installed catalogues are in.</extracomment>
        <translation>Ablage:   %1</translation>
    </message>
    <message>
        <source>This system gives no folder for the user&apos;s data.</source>
        <translation>Dieses System nennt keinen Ordner für die Daten des Benutzers.</translation>
    </message>
</context>
<context>
    <name>CatalogueInstaller</name>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>is no regular file</source>
        <translation>ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>is larger than %1 MiB</source>
        <translation>ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>is a link; a catalogue holds files only</source>
        <translation>ist ein Link; ein Katalog enthält nur Dateien</translation>
    </message>
    <message>
        <source>cannot be copied to %1</source>
        <translation>kann nicht nach %1 kopiert werden</translation>
    </message>
    <message>
        <source>is no folder</source>
        <translation>ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot be made in %1</source>
        <translation>kann nicht in %1 angelegt werden</translation>
    </message>
    <message>
        <source>holds more than %1 entries</source>
        <translation>enthält mehr als %1 Einträge</translation>
    </message>
    <message>
        <source>is a folder; Firmware/ holds files only</source>
        <translation>ist ein Ordner; Firmware/ enthält nur Dateien</translation>
    </message>
    <message>
        <source>cannot be put on the disk</source>
        <translation>kann nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is neither a folder holding %2 and Firmware/ nor a .zip of one</source>
        <translation>%1 ist weder ein Ordner mit %2 und Firmware/ noch ein .zip eines solchen Ordners</translation>
    </message>
    <message>
        <source>no temporary folder to unpack into: %1</source>
        <translation>kein temporärer Ordner zum Entpacken: %1</translation>
    </message>
    <message>
        <source>no new folder can be made in %1</source>
        <translation>in %1 kann kein neuer Ordner angelegt werden</translation>
    </message>
    <message>
        <source>the catalogue in use cannot be changed in %1</source>
        <translation>der verwendete Katalog kann in %1 nicht gewechselt werden</translation>
    </message>
    <message>
        <source>no catalogue is installed; the one beside the program is in use</source>
        <translation>es ist kein Katalog installiert; der Katalog neben dem Programm wird verwendet</translation>
    </message>
    <message>
        <source>the catalogue before, %1, is gone</source>
        <translation>der vorherige Katalog, %1, ist nicht mehr vorhanden</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>File:          %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 16, as in the lines below it.</extracomment>
        <translation>Datei:         %1</translation>
    </message>
    <message>
        <source>Protocol:      %1</source>
        <extracomment>A label padded with spaces: the value (%1, records, blocks or card) starts in column 16.</extracomment>
        <translation>Protokoll:     %1</translation>
    </message>
    <message>
        <source>Packets:       %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 16.</extracomment>
        <translation>Pakete:        %1</translation>
    </message>
    <message>
        <source>Bytes:         %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 16.</extracomment>
        <translation>Bytes:         %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In place of the firmware&apos;s version mark when the file carries none.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Version mark:  %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 16.</extracomment>
        <translation>Versionsmarke: %1</translation>
    </message>
    <message>
        <source>Transfer time: at least %1 s at %2 baud</source>
        <extracomment>A label padded with spaces: the value starts in column 16. %1 is seconds, %2 the line&apos;s baud rate.</extracomment>
        <translation>Übertragung:   mindestens %1 s bei %2 Baud</translation>
    </message>
    <message>
        <source>An update would refuse %1 as %2: %3.</source>
        <extracomment>%1 is the file, %2 the protocol (records, blocks or card), %3 the reason.</extracomment>
        <translation>Ein Update würde %1 als %2 ablehnen: %3.</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>The log %1 cannot be written: %2</source>
        <extracomment>%1 is the --log file, %2 the system&apos;s reason.</extracomment>
        <translation>Das Protokoll %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>zuda-link-cli: %1
Try &quot;zuda-link-cli --help&quot;.</source>
        <extracomment>%1 is what is wrong with the command line.</extracomment>
        <translation>zuda-link-cli: %1
Versuchen Sie &quot;zuda-link-cli --help&quot;.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Exit status:
  0    written and answering again, identified, (ports) the cable found,
       (doctor) nothing wrong found, or (check) the file would be accepted
  1    the catalogue is missing or cannot be read; (write) a device&apos;s line
       could not be added to the --log file; (doctor) a firmware file it
       offers is missing or would be refused
  2    usage error: a wrong command line, a model or firmware the catalogue
       does not offer for the device, or the device answers on several
       ports and --port must choose
  3    no link cable found, or the port given does not open
  4    the device does not answer; its flash was not touched
  5    refused before anything was sent: the firmware file, or the model
       mismatch question not answered with yes; (check) the file would be
       refused
  6    failed after the device&apos;s flash was touched: write it again
  129  its terminal closed (SIGHUP): at once while the flash was not being
       written, else after the write was finished and recorded
  130  Ctrl-C: at once while the flash was not being written, else after the
       write was finished and recorded
  143  asked to end (SIGTERM): at once while the flash was not being written,
       else after the write was finished and recorded
</source>
        <extracomment>The exit statuses, at the end of every help text. Lines of at most 80 columns; the numbers and command and option names stay as they are.</extracomment>
        <translation>Exit-Status:
  0    geschrieben und das Gerät antwortet wieder, erkannt, (ports) das Kabel
       gefunden, (doctor) kein Fehler gefunden oder (check) die Datei würde
       angenommen
  1    der Katalog fehlt oder ist nicht lesbar; (write) die Zeile eines Geräts
       konnte nicht an die --log-Datei angehängt werden; (doctor) eine
       angebotene Firmware-Datei fehlt oder würde abgelehnt
  2    Aufruffehler: eine falsche Befehlszeile, ein Modell oder eine Firmware,
       die der Katalog für das Gerät nicht anbietet, oder das Gerät antwortet
       an mehreren Ports und --port muss wählen
  3    kein Verbindungskabel gefunden oder der angegebene Port öffnet nicht
  4    das Gerät antwortet nicht; sein Flash-Speicher wurde nicht berührt
  5    abgelehnt, bevor etwas gesendet wurde: die Firmware-Datei oder die
       Frage nach abweichenden Modellen wurde nicht mit Ja beantwortet;
       (check) die Datei würde abgelehnt
  6    fehlgeschlagen, nachdem der Flash-Speicher des Geräts berührt wurde:
       erneut schreiben
  129  sein Terminal wurde geschlossen (SIGHUP): sofort, wenn gerade nicht in
       den Flash-Speicher geschrieben wurde, sonst nach Abschluss und
       Protokollierung des Schreibvorgangs
  130  Strg+C: sofort, wenn gerade nicht in den Flash-Speicher geschrieben
       wurde, sonst nach Abschluss und Protokollierung des Schreibvorgangs
  143  zum Beenden aufgefordert (SIGTERM): sofort, wenn gerade nicht in den
       Flash-Speicher geschrieben wurde, sonst nach Abschluss und
       Protokollierung des Schreibvorgangs
</translation>
    </message>
    <message>
        <source>Usage: zuda-link-cli &lt;command&gt; [options]

Writes firmware into an RC car&apos;s ESC or Program Card over the USB link cable,
from a terminal or a script.

Commands:
  ports      list the serial ports, the link cable marked
  identify   identify the connected device and list the firmware offered
  write      write a firmware file from the catalogue into the device
  doctor     say why the cable or the installation cannot be used, and the fix
  check      check one firmware file as an update would, without a cable
  catalogue  install a catalogue for this user, go back to the one before it,
             or show the one in use

zuda-link-cli &lt;command&gt; --help shows a command&apos;s options.
zuda-link-cli --version [--catalogue DIR] shows the versions of the program,
its libraries and the catalogue.
Messages go to standard error, results to standard output.

</source>
        <extracomment>The general help. Lines of at most 80 columns; command and option names, &quot;zuda-link-cli&quot; and &quot;DIR&quot; stay as they are, and the command column is aligned.</extracomment>
        <translation>Aufruf: zuda-link-cli &lt;command&gt; [options]

Schreibt Firmware über das USB-Verbindungskabel in den ESC oder die
Programmierkarte eines RC-Autos, vom Terminal oder aus einem Skript.

Befehle:
  ports      listet die seriellen Ports auf, das Verbindungskabel markiert
  identify   erkennt das angeschlossene Gerät und listet die angebotene
             Firmware auf
  write      schreibt eine Firmware-Datei aus dem Katalog in das Gerät
  doctor     sagt, warum Kabel oder Installation nicht nutzbar sind, und wie
             sich das beheben lässt
  check      prüft eine Firmware-Datei wie ein Update, ohne Kabel
  catalogue  installiert einen Katalog für diesen Benutzer, kehrt zum vorigen
             zurück oder zeigt den verwendeten an

zuda-link-cli &lt;command&gt; --help zeigt die Optionen eines Befehls.
zuda-link-cli --version [--catalogue DIR] zeigt die Versionen des Programms,
seiner Bibliotheken und des Katalogs.
Meldungen gehen an die Standardfehlerausgabe, Ergebnisse an die Standardausgabe.

</translation>
    </message>
    <message>
        <source>Usage: zuda-link-cli ports

Lists every serial port found; the link cable (found by its USB identifiers,
as the window finds it) is marked with &quot;*&quot;. Exits with 3 when no cable is
among them.

</source>
        <extracomment>The help of the command &quot;ports&quot;. Lines of at most 80 columns.</extracomment>
        <translation>Aufruf: zuda-link-cli ports

Listet jeden gefundenen seriellen Port auf; das Verbindungskabel (an seinen
USB-Kennungen erkannt, wie das Fenster es erkennt) ist mit &quot;*&quot; markiert.
Endet mit Status 3, wenn kein Kabel darunter ist.

</translation>
    </message>
    <message>
        <source>Usage: zuda-link-cli identify --device esc|card [--fix-mode] [--port PATH]
                              [--catalogue DIR] [--json]

Finds the link cable, polls the device and identifies it in the catalogue:
prints its model, the firmware it runs (&quot;Unknown Version&quot; when the catalogue
does not know it) and the firmware files offered for it, the running one
marked with &quot;*&quot;. Among several ports with the cable&apos;s USB identifiers it
polls the device on each and uses the one where it answers.

  --device esc|card  the device behind the cable
  --fix-mode         poll the ESC as Device &gt; Fix Mode does
  --port PATH        use this serial port as the link cable
  --catalogue DIR    the folder of ProductData.db and Firmware/ (default: the
                     one installed with &quot;catalogue install&quot;, else the
                     program&apos;s own folder)
  --json             print one JSON object instead of text

</source>
        <extracomment>The help of the command &quot;identify&quot;. Lines of at most 80 columns; option names and their values (esc|card, PATH, DIR) stay as they are, and the column of the options&apos; sentences is aligned. &quot;Unknown Version&quot; and &quot;Device &gt; Fix Mode&quot; are the texts the window shows.</extracomment>
        <translation>Aufruf: zuda-link-cli identify --device esc|card [--fix-mode] [--port PATH]
                               [--catalogue DIR] [--json]

Findet das Verbindungskabel, fragt das Gerät ab und erkennt es im Katalog:
gibt sein Modell aus, die Firmware, die es ausführt (&quot;Unknown Version&quot;, wenn
der Katalog sie nicht kennt), und die dafür angebotenen Firmware-Dateien, die
laufende mit &quot;*&quot; markiert. Unter mehreren Ports mit den USB-Kennungen des
Kabels fragt es das Gerät an jedem ab und verwendet den, an dem es antwortet.

  --device esc|card  das Gerät hinter dem Kabel
  --fix-mode         den ESC so abfragen, wie Gerät &gt; Reparaturmodus es tut
  --port PATH        diesen seriellen Port als Verbindungskabel verwenden
  --catalogue DIR    der Ordner mit ProductData.db und Firmware/ (Standard: der
                     mit &quot;catalogue install&quot; installierte, sonst der Ordner
                     des Programms)
  --json             ein JSON-Objekt statt Text ausgeben

</translation>
    </message>
    <message>
        <source>Usage: zuda-link-cli write --device esc|card --firmware NAME [--model NAME]
                           [--fix-mode] [--port PATH]... [--all] [--repeat]
                           [--count N] [--log FILE] [--catalogue DIR] [--yes]

Identifies the device, then writes Firmware/NAME (.zvc for the ESC, .xup for
the Program Card) through the protocol its model takes. Every check of the file
is made before the device is touched. When the device&apos;s two models found
differ, asks before writing an ESC. Afterwards waits for the device to answer
and prints the firmware it now runs.

  --device esc|card  the device behind the cable
  --firmware NAME    a file name the catalogue offers for the device, as
                     &quot;identify&quot; lists it
  --model NAME       an ESC model whose files to choose from, in place of the
                     one identified
  --fix-mode         poll the ESC as Device &gt; Fix Mode does
  --port PATH        use this serial port as the link cable; given more than
                     once, the devices behind all of them are written at once
  --all              write the devices behind every link cable found, at once
  --repeat           with --port or --all: after each device is written, wait
                     for it to be unplugged and the next one plugged into the
                     same cable, and write that one too, until Ctrl-C
  --count N          with --repeat: stop after N devices in all
  --log FILE         append one JSON line per device as soon as it is done:
                     time, port, usbSerial, device, model, before, written,
                     after, seconds, outcome, exit, program, catalogue,
                     sha256
  --catalogue DIR    the folder of ProductData.db and Firmware/ (default: as
                     for identify)
  --yes              answer the model mismatch question with yes; without it
                     the question is refused when standard input is no terminal
                     (and always when several devices are written)

Ctrl-C, SIGTERM and SIGHUP end at once while the flash is not being written;
during the transfer the write is finished, told, identified again and logged
first, and the status is then 6 if it failed, else the signal&apos;s. A second
Ctrl-C within 3 s during the transfer ends at once, leaving it half-written.
With several devices, Ctrl-C starts no new write, lets the transfers under way
finish (a second Ctrl-C within 3 s stops them, half-written), prints a summary
and exits; the status is then the most urgent of all the devices&apos; (6, then
the signal&apos;s, 4, 5, 2, 3, 1; 0 only when every device was written).

</source>
        <extracomment>The help of the command &quot;write&quot;. Lines of at most 80 columns; option names and their values (esc|card, NAME, PATH, N, FILE, DIR), the log&apos;s field names and &quot;Firmware/&quot; stay as they are, and the column of the options&apos; sentences is aligned. &quot;Device &gt; Fix Mode&quot; is the window&apos;s menu.</extracomment>
        <translation>Aufruf: zuda-link-cli write --device esc|card --firmware NAME [--model NAME]
                            [--fix-mode] [--port PATH]... [--all] [--repeat]
                            [--count N] [--log FILE] [--catalogue DIR] [--yes]

Erkennt das Gerät und schreibt dann Firmware/NAME (.zvc für den ESC, .xup für
die Programmierkarte) über das Protokoll, das sein Modell verwendet. Jede
Prüfung der Datei erfolgt, bevor das Gerät berührt wird. Weichen die beiden
gefundenen Modelle des Geräts voneinander ab, wird vor dem Schreiben eines ESC
nachgefragt. Danach wartet es, bis das Gerät antwortet, und gibt die Firmware
aus, die es nun ausführt.

  --device esc|card  das Gerät hinter dem Kabel
  --firmware NAME    ein Dateiname, den der Katalog für das Gerät anbietet, wie
                     &quot;identify&quot; ihn auflistet
  --model NAME       ein ESC-Modell, aus dessen Dateien gewählt wird, anstelle
                     des erkannten
  --fix-mode         den ESC so abfragen, wie Gerät &gt; Reparaturmodus es tut
  --port PATH        diesen seriellen Port als Verbindungskabel verwenden;
                     mehrfach angegeben, werden die Geräte hinter allen
                     gleichzeitig geschrieben
  --all              die Geräte hinter jedem gefundenen Verbindungskabel
                     gleichzeitig schreiben
  --repeat           mit --port oder --all: nach jedem geschriebenen Gerät
                     warten, bis es abgezogen und das nächste an dasselbe Kabel
                     angesteckt ist, und auch dieses schreiben, bis Strg+C
  --count N          mit --repeat: nach insgesamt N Geräten aufhören
  --log FILE         eine JSON-Zeile je Gerät anhängen, sobald es fertig ist:
                     time, port, usbSerial, device, model, before, written,
                     after, seconds, outcome, exit, program, catalogue,
                     sha256
  --catalogue DIR    der Ordner mit ProductData.db und Firmware/ (Standard: wie
                     bei identify)
  --yes              die Frage nach abweichenden Modellen mit Ja beantworten;
                     ohne diese Option gilt die Frage als abgelehnt, wenn die
                     Standardeingabe kein Terminal ist (und immer, wenn mehrere
                     Geräte geschrieben werden)

Strg+C, SIGTERM und SIGHUP beenden sofort, solange nicht in den Flash-Speicher
geschrieben wird; während der Übertragung wird der Schreibvorgang zuerst
abgeschlossen, gemeldet, das Gerät erneut erkannt und protokolliert, und der
Status ist dann 6, wenn er fehlschlug, sonst der des Signals. Ein zweites
Strg+C innerhalb von 3 s während der Übertragung beendet sofort und lässt das
Gerät halb geschrieben zurück.
Bei mehreren Geräten startet Strg+C keinen neuen Schreibvorgang, lässt die
laufenden Übertragungen zu Ende laufen (ein zweites Strg+C innerhalb von 3 s
stoppt sie, halb geschrieben), gibt eine Zusammenfassung aus und endet; der
Status ist dann der dringendste aller Geräte (6, dann der des Signals, 4, 5,
2, 3, 1; 0 nur, wenn jedes Gerät geschrieben wurde).

</translation>
    </message>
    <message>
        <source>Usage: zuda-link-cli doctor [--device esc|card] [--catalogue DIR] [--json]

Looks at the machine and the cable and prints each finding with its cause and
the fix: the cable&apos;s USB device missing, no serial driver bound to it, a port
this user may not open, a port another program holds, or a cable that works.
With --device it also polls the device as the window does. It then opens the
catalogue and checks every firmware file the window can offer, as an update
checks it before it touches a device; files in Firmware/ that no entry names
are listed as unused.

  --device esc|card  also poll this device behind the cable
  --catalogue DIR    the folder of ProductData.db and Firmware/ (default: the
                     one installed with &quot;catalogue install&quot;, else the
                     program&apos;s own folder)
  --json             print the findings as one JSON object

Exits with 3 when the cable is missing or its port cannot be used, 4 when the
device does not answer, 1 when the installation is broken, else 0.

</source>
        <extracomment>The help of the command &quot;doctor&quot;. Lines of at most 80 columns; option names and their values stay as they are, and the column of the options&apos; sentences is aligned.</extracomment>
        <translation>Aufruf: zuda-link-cli doctor [--device esc|card] [--catalogue DIR] [--json]

Untersucht den Rechner und das Kabel und gibt jeden Befund mit Ursache und
Abhilfe aus: das USB-Gerät des Kabels fehlt, kein serieller Treiber ist daran
gebunden, ein Port, den dieser Benutzer nicht öffnen darf, ein Port, den ein
anderes Programm belegt, oder ein Kabel, das funktioniert. Mit --device fragt
es auch das Gerät ab, wie das Fenster es tut. Dann öffnet es den Katalog und
prüft jede Firmware-Datei, die das Fenster anbieten kann, so wie ein Update
sie prüft, bevor es ein Gerät berührt; Dateien in Firmware/, die kein Eintrag
nennt, werden als unbenutzt aufgeführt.

  --device esc|card  auch dieses Gerät hinter dem Kabel abfragen
  --catalogue DIR    der Ordner mit ProductData.db und Firmware/ (Standard: der
                     mit &quot;catalogue install&quot; installierte, sonst der Ordner
                     des Programms)
  --json             die Befunde als ein JSON-Objekt ausgeben

Endet mit 3, wenn das Kabel fehlt oder sein Port nicht nutzbar ist, mit 4, wenn
das Gerät nicht antwortet, mit 1, wenn die Installation defekt ist, sonst mit 0.

</translation>
    </message>
    <message>
        <source>Usage: zuda-link-cli catalogue install PATH [--json]
       zuda-link-cli catalogue restore
       zuda-link-cli catalogue show [--catalogue DIR] [--json]

install  installs a catalogue for this user: PATH is a folder holding
         ProductData.db and Firmware/, or a .zip of one. The whole catalogue
         is checked first: the database opens with the program&apos;s key and has
         the tables the program reads; no file name in it leaves its folder
         (&quot;..&quot;, separators, absolute names, links are refused with the name);
         every firmware file the window can offer is there and passes the
         checks an update makes (as &quot;check&quot; does). Only then is it copied
         into the user&apos;s data folder, whole or not at all, and used by the
         window and this program from their next start. The catalogue in use
         before it is kept for &quot;restore&quot;.
restore  goes back to the catalogue in use before the last install (the one
         beside the program when there was none); the one left is kept, so a
         second restore comes back to it.
show     prints which catalogue is in use, where it is and its version.

The catalogue in use: the folder named with --catalogue DIR; else the one
installed here when it opens; else the one beside the program. An installed
catalogue that does not open is reported and the one beside the program used.

  --catalogue DIR  (show) the folder to show in place of the one in use
  --json           print one JSON object instead of text

Exits with 0 when done, 5 when the catalogue to install is refused (each
reason on standard error), 1 when it cannot be written or there is nothing to
restore.

</source>
        <extracomment>The help of the command &quot;catalogue&quot;. Lines of at most 80 columns; &quot;install&quot;, &quot;restore&quot;, &quot;show&quot;, option names, PATH, DIR, ProductData.db and Firmware/ stay as they are, and the sentences beside install, restore and show keep one aligned column.</extracomment>
        <translation>Aufruf: zuda-link-cli catalogue install PATH [--json]
        zuda-link-cli catalogue restore
        zuda-link-cli catalogue show [--catalogue DIR] [--json]

install  installiert einen Katalog für diesen Benutzer: PATH ist ein Ordner mit
         ProductData.db und Firmware/ oder ein .zip davon. Der ganze Katalog
         wird zuerst geprüft: Die Datenbank öffnet sich mit dem Schlüssel des
         Programms und hat die Tabellen, die das Programm liest; kein
         Dateiname darin verlässt seinen Ordner (&quot;..&quot;, Trennzeichen, absolute
         Namen und Links werden mit dem Namen abgelehnt); jede Firmware-Datei,
         die das Fenster anbieten kann, ist vorhanden und besteht die
         Prüfungen eines Updates (wie bei &quot;check&quot;). Erst dann wird er in den
         Datenordner des Benutzers kopiert, ganz oder gar nicht, und vom
         Fenster und von diesem Programm ab ihrem nächsten Start verwendet.
         Der zuvor verwendete Katalog wird für &quot;restore&quot; aufbewahrt.
restore  kehrt zu dem Katalog zurück, der vor der letzten Installation
         verwendet wurde (zu dem neben dem Programm, wenn es keinen gab); der
         verlassene wird aufbewahrt, sodass ein zweites restore zu ihm
         zurückkehrt.
show     gibt aus, welcher Katalog verwendet wird, wo er liegt und seine
         Version.

Der verwendete Katalog: der mit --catalogue DIR genannte Ordner; sonst der hier
installierte, wenn er sich öffnen lässt; sonst der neben dem Programm. Ein
installierter Katalog, der sich nicht öffnen lässt, wird gemeldet, und der
neben dem Programm wird verwendet.

  --catalogue DIR  (show) der Ordner, der statt des verwendeten gezeigt wird
  --json           ein JSON-Objekt statt Text ausgeben

Endet mit 0, wenn erledigt, mit 5, wenn der zu installierende Katalog
abgelehnt wird (jeder Grund auf der Standardfehlerausgabe), mit 1, wenn er
nicht geschrieben werden kann oder es nichts wiederherzustellen gibt.

</translation>
    </message>
    <message>
        <source>Usage: zuda-link-cli check FILE [--protocol records|blocks|card] [--json]

Checks one firmware file anywhere on disk, without a cable, as an update
checks it before anything is sent, and prints what an update would send: the
protocol, packets, bytes, the version mark when the file carries one, and the
least transfer time at 19200 baud. Without --protocol a .xup file is taken as
a Program Card image, any other file as ESC colon records or else blocks.

  --protocol records|blocks|card  the protocol the file is meant for
  --json                          print one JSON object instead of text

Exits with 0 when an update would accept the file, 5 (with the reason) when
not.

</source>
        <extracomment>The help of the command &quot;check&quot;. Lines of at most 80 columns; option names and their values (FILE, records|blocks|card) stay as they are, and the column of the options&apos; sentences is aligned.</extracomment>
        <translation>Aufruf: zuda-link-cli check FILE [--protocol records|blocks|card] [--json]

Prüft eine Firmware-Datei an beliebiger Stelle auf dem Datenträger, ohne Kabel,
so wie ein Update sie prüft, bevor etwas gesendet wird, und gibt aus, was ein
Update senden würde: das Protokoll, Pakete, Bytes, die Versionsmarke, wenn die
Datei eine trägt, und die kürzeste Übertragungszeit bei 19200 Baud. Ohne
--protocol gilt eine .xup-Datei als Abbild für die Programmierkarte, jede
andere Datei als ESC-Doppelpunkt-Records oder sonst als Blöcke.

  --protocol records|blocks|card  das Protokoll, für das die Datei gedacht ist
  --json                          ein JSON-Objekt statt Text ausgeben

Endet mit 0, wenn ein Update die Datei annehmen würde, sonst mit 5 (mit dem
Grund).

</translation>
    </message>
    <message>
        <source>--device takes esc or card, not &quot;%1&quot;</source>
        <translation>--device erwartet esc oder card, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--port %1 is given twice</source>
        <translation>--port %1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>--count takes a number of devices, 1 or more, not &quot;%1&quot;</source>
        <translation>--count erwartet eine Anzahl von Geräten, 1 oder mehr, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--protocol takes records, blocks or card, not &quot;%1&quot;</source>
        <translation>--protocol erwartet records, blocks oder card, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>catalogue install needs the PATH of a folder or a .zip</source>
        <translation>catalogue install braucht den PATH eines Ordners oder einer .zip-Datei</translation>
    </message>
    <message>
        <source>--catalogue names the folder to show; install and restore take none</source>
        <translation>--catalogue nennt den anzuzeigenden Ordner; install und restore akzeptieren keinen</translation>
    </message>
    <message>
        <source>catalogue restore takes no --json</source>
        <translation>catalogue restore akzeptiert kein --json</translation>
    </message>
    <message>
        <source>check needs the FILE to check</source>
        <translation>check braucht FILE, die zu prüfende Datei</translation>
    </message>
    <message>
        <source>identify takes one --port</source>
        <translation>identify akzeptiert nur ein --port</translation>
    </message>
    <message>
        <source>--device esc or --device card is needed</source>
        <translation>--device esc oder --device card wird benötigt</translation>
    </message>
    <message>
        <source>--fix-mode is an ESC poll; the Program Card has none</source>
        <translation>--fix-mode ist eine Abfrage des ESC; die Programmierkarte hat keine</translation>
    </message>
    <message>
        <source>--firmware NAME is needed</source>
        <translation>--firmware NAME wird benötigt</translation>
    </message>
    <message>
        <source>--model chooses among ESC models; the Program Card has one list</source>
        <translation>--model wählt unter ESC-Modellen; die Programmierkarte hat nur eine Liste</translation>
    </message>
    <message>
        <source>--all writes behind every cable found; --port names the cables instead</source>
        <translation>--all schreibt hinter jedem gefundenen Kabel; --port nennt stattdessen die Kabel</translation>
    </message>
    <message>
        <source>--repeat needs the cable: --port PATH, or --all</source>
        <translation>--repeat braucht das Kabel: --port PATH oder --all</translation>
    </message>
    <message>
        <source>--count counts the devices of --repeat</source>
        <translation>--count zählt die Geräte von --repeat</translation>
    </message>
    <message>
        <source>a command is needed: ports, identify, write, doctor, check or catalogue</source>
        <translation>ein Befehl wird benötigt: ports, identify, write, doctor, check oder catalogue</translation>
    </message>
    <message>
        <source>--version takes --catalogue DIR and nothing else</source>
        <translation>--version akzeptiert --catalogue DIR und sonst nichts</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (ports, identify, write, doctor, check or catalogue)</source>
        <translation>unbekannter Befehl &quot;%1&quot; (ports, identify, write, doctor, check oder catalogue)</translation>
    </message>
    <message>
        <source>catalogue needs install, restore or show</source>
        <translation>catalogue braucht install, restore oder show</translation>
    </message>
    <message>
        <source>catalogue takes install, restore or show, not &quot;%1&quot;</source>
        <translation>catalogue erwartet install, restore oder show, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes no option %2</source>
        <extracomment>%1 is the command, %2 the option it does not take.</extracomment>
        <translation>%1 akzeptiert keine Option %2</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <extracomment>%1 is an argument that is no option.</extracomment>
        <translation>unerwartetes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option name, as given.</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option name, as given.</extracomment>
        <translation>%1 akzeptiert keinen Wert</translation>
    </message>
</context>
<context>
    <name>DeviceSession</name>
    <message>
        <source>The database is lost, please reinstall the program!</source>
        <translation>Die Datenbank fehlt, bitte installieren Sie das Programm neu!</translation>
    </message>
    <message>
        <source>Failed to open the database!</source>
        <translation>Die Datenbank konnte nicht geöffnet werden!</translation>
    </message>
</context>
<context>
    <name>DoctorCommand</name>
    <message>
        <source>The %1 answers.</source>
        <extracomment>A finding; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>Das Gerät (%1) antwortet.</translation>
    </message>
    <message>
        <source>The ESC answers only in Fix Mode: it runs its boot loader, as after a write that failed once its flash was touched.</source>
        <extracomment>A finding&apos;s cause. &quot;Fix Mode&quot; is the window&apos;s Device &gt; Fix Mode.</extracomment>
        <translation>Der ESC antwortet nur im Reparaturmodus: Er führt seinen Bootloader aus, wie nach einem Schreibvorgang, der fehlschlug, nachdem sein Flash-Speicher schon berührt war.</translation>
    </message>
    <message>
        <source>Choose Device &gt; Fix Mode in the window (or &quot;write --fix-mode&quot;) and write its firmware again.</source>
        <extracomment>A finding&apos;s fix. &quot;Device &gt; Fix Mode&quot; is the window&apos;s menu item.</extracomment>
        <translation>Wählen Sie im Fenster Gerät &gt; Reparaturmodus (oder &quot;write --fix-mode&quot;) und schreiben Sie seine Firmware erneut.</translation>
    </message>
    <message>
        <source>The cable works, but the %1 does not answer its poll.</source>
        <extracomment>A finding&apos;s cause; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>Das Kabel funktioniert, aber das Gerät (%1) antwortet nicht auf die Abfrage.</translation>
    </message>
    <message>
        <source>Connect the ESC&apos;s lead to the cable and power the ESC (battery connected). An ESC left half-written answers only in Fix Mode: choose Device &gt; Fix Mode (or --fix-mode) and write it again.</source>
        <extracomment>A finding&apos;s fix. &quot;Device &gt; Fix Mode&quot; is the window&apos;s menu item.</extracomment>
        <translation>Verbinden Sie die Anschlussleitung des ESC mit dem Kabel und versorgen Sie den ESC mit Strom (Akku angeschlossen). Ein halb geschrieben zurückgelassener ESC antwortet nur im Reparaturmodus: Wählen Sie Gerät &gt; Reparaturmodus (oder --fix-mode) und schreiben Sie ihn erneut.</translation>
    </message>
    <message>
        <source>Connect the Program Card&apos;s lead to the cable firmly; the card takes its power from the cable.</source>
        <extracomment>A finding&apos;s fix.</extracomment>
        <translation>Verbinden Sie die Anschlussleitung der Programmierkarte fest mit dem Kabel; die Karte bezieht ihren Strom über das Kabel.</translation>
    </message>
    <message>
        <source>Cable</source>
        <extracomment>A heading over the findings on the link cable.</extracomment>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Device</source>
        <extracomment>A heading over the findings on the device behind the cable.</extracomment>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Installation (%1)</source>
        <extracomment>A heading over the findings on the installation; %1 is the catalogue&apos;s folder.</extracomment>
        <translation>Installation (%1)</translation>
    </message>
</context>
<context>
    <name>Fact</name>
    <message>
        <source>port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB-Gerät</translation>
    </message>
    <message>
        <source>USB ids</source>
        <translation>USB-IDs</translation>
    </message>
    <message>
        <source>product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>serial port</source>
        <translation>serieller Port</translation>
    </message>
    <message>
        <source>serial ports</source>
        <translation>serielle Ports</translation>
    </message>
    <message>
        <source>claimed by</source>
        <translation>beansprucht von</translation>
    </message>
    <message>
        <source>owner</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>user&apos;s groups</source>
        <translation>Gruppen des Benutzers</translation>
    </message>
    <message>
        <source>udev rule</source>
        <translation>udev-Regel</translation>
    </message>
    <message>
        <source>held by</source>
        <translation>belegt von</translation>
    </message>
    <message>
        <source>catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>offered for</source>
        <translation>angeboten für</translation>
    </message>
    <message>
        <source>protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>driver</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>COM name</source>
        <translation>COM-Name</translation>
    </message>
    <message>
        <source>COM name now</source>
        <translation>COM-Name jetzt</translation>
    </message>
    <message>
        <source>before</source>
        <translation>zuvor</translation>
    </message>
    <message>
        <source>known before as</source>
        <translation>zuvor bekannt als</translation>
    </message>
</context>
<context>
    <name>Finding</name>
    <message>
        <source>No USB device with the link cable&apos;s identifiers (10c4:ea60 or 10c8:ea61) is connected.</source>
        <translation>Es ist kein USB-Gerät mit den Kennungen des Verbindungskabels (10c4:ea60 oder 10c8:ea61) angeschlossen.</translation>
    </message>
</context>
<context>
    <name>FindingText</name>
    <message>
        <source>PROBLEM: %1</source>
        <extracomment>The first line of a finding that stops the program; %1 is what was found.</extracomment>
        <translation>PROBLEM: %1</translation>
    </message>
    <message>
        <source>OK: %1</source>
        <extracomment>The first line of a finding of what works; %1 is what was found.</extracomment>
        <translation>OK: %1</translation>
    </message>
    <message>
        <source>NOTE: %1</source>
        <extracomment>The first line of a finding worth knowing; %1 is what was found.</extracomment>
        <translation>HINWEIS: %1</translation>
    </message>
    <message>
        <source>Fix: %1</source>
        <extracomment>How to mend a problem; %1 is what to do.</extracomment>
        <translation>Abhilfe: %1</translation>
    </message>
</context>
<context>
    <name>FirmwareCheck</name>
    <message>
        <source>%1 (the update says &quot;%2&quot;)</source>
        <extracomment>%1 is why the file is refused, %2 the update&apos;s own message box text.</extracomment>
        <translation>%1 (das Update meldet „%2“)</translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation>%1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>the file is larger than any Program Card image</source>
        <translation>die Datei ist größer als jedes Programmierkarten-Image</translation>
    </message>
    <message>
        <source>not a Program Card image: upper-case hexadecimal records of at most 253 bytes each, 131072 bytes in all</source>
        <translation>kein Programmierkarten-Image: Datensätze in hexadezimalen Großbuchstaben zu je höchstens 253 Bytes, insgesamt 131072 Bytes</translation>
    </message>
    <message>
        <source>the image holds no record</source>
        <translation>das Image enthält keinen Datensatz</translation>
    </message>
    <message>
        <source>the file is larger than any ESC firmware</source>
        <translation>die Datei ist größer als jede ESC-Firmware</translation>
    </message>
    <message>
        <source>the file holds no record</source>
        <translation>die Datei enthält keinen Datensatz</translation>
    </message>
    <message>
        <source>not a colon-record file: every line must be &quot;:&quot; and upper-case digit pairs, at most 255 characters</source>
        <translation>keine Doppelpunkt-Datensatzdatei: Jede Zeile muss aus „:“ und Ziffernpaaren in Großbuchstaben bestehen, höchstens 255 Zeichen</translation>
    </message>
    <message>
        <source>a block file is a whole number of 24-byte blocks, not empty; this one has %1 bytes</source>
        <translation>eine Blockdatei besteht aus einer ganzen Zahl von 24-Byte-Blöcken und ist nicht leer; diese hat %1 Bytes</translation>
    </message>
    <message>
        <source>no protocol writes this device</source>
        <translation>kein Protokoll beschreibt dieses Gerät</translation>
    </message>
</context>
<context>
    <name>FirmwareOffer</name>
    <message>
        <source>The selected firmware does not match the current device model, are you sure you want to update this firmware?</source>
        <translation>Die gewählte Firmware passt nicht zum aktuellen Gerätemodell. Möchten Sie diese Firmware wirklich aufspielen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>The caption of the box that asks before an ESC is written.</extracomment>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>IdentifyCommand</name>
    <message>
        <source>(unknown)</source>
        <extracomment>In place of a model the device does not tell.</extracomment>
        <translation>(unbekannt)</translation>
    </message>
    <message>
        <source>Device:         %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17, as in the lines below it.</extracomment>
        <translation>Gerät:          %1</translation>
    </message>
    <message>
        <source>Model:          %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation>Modell:         %1</translation>
    </message>
    <message>
        <source>Firmware:       %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation>Firmware:       %1</translation>
    </message>
    <message>
        <source>Firmware file:  %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation>Firmware-Datei: %1</translation>
    </message>
    <message>
        <source>Firmware model: %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation>Firmwaremodell: %1</translation>
    </message>
    <message>
        <source>Protocol:       %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation>Protokoll:      %1</translation>
    </message>
    <message>
        <source>Files offered:  none (the catalogue lists no model for this ESC)</source>
        <extracomment>A label padded with spaces: the value starts in column 17, as in the lines above.</extracomment>
        <translation>Angeboten:      keine (der Katalog führt kein Modell für diesen ESC)</translation>
    </message>
    <message>
        <source>Files offered for %1:</source>
        <extracomment>A heading over the list of firmware files; %1 is the ESC model.</extracomment>
        <translation>Angebotene Dateien für %1:</translation>
    </message>
    <message>
        <source>Files offered:</source>
        <extracomment>A heading over the list of firmware files.</extracomment>
        <translation>Angebotene Dateien:</translation>
    </message>
    <message>
        <source>The port %1 does not open: %2.</source>
        <extracomment>%1 is the port given with --port, %2 the system&apos;s reason.</extracomment>
        <translation>Der Port %1 lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>No link cable found.</source>
        <translation>Kein Verbindungskabel gefunden.</translation>
    </message>
    <message>
        <source>A link cable is plugged in, but its port does not open: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Ein Verbindungskabel ist angesteckt, aber sein Port lässt sich nicht öffnen: %1.</translation>
    </message>
    <message>
        <source>A link cable is plugged in, but %1.</source>
        <extracomment>%1 says which port does not open and why (&quot;/dev/ttyUSB0 does not open: permission denied&quot;).</extracomment>
        <translation>Ein Verbindungskabel ist angesteckt, aber %1.</translation>
    </message>
    <message>
        <source>No link cable found: not even the echo of the poll comes back on the port (another device with the same USB bridge chip?).</source>
        <translation>Kein Verbindungskabel gefunden: Nicht einmal das Echo der Abfrage kommt am Port zurück (ein anderes Gerät mit demselben USB-Brückenchip?).</translation>
    </message>
    <message>
        <source>No link cable found: not even the echo of the poll comes back on %1 (another device with the same USB bridge chip?).</source>
        <extracomment>%1 is the port.</extracomment>
        <translation>Kein Verbindungskabel gefunden: Nicht einmal das Echo der Abfrage kommt an %1 zurück (ein anderes Gerät mit demselben USB-Brückenchip?).</translation>
    </message>
    <message>
        <source>the %1 answers</source>
        <extracomment>One port&apos;s result in a list; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>%1 antwortet</translation>
    </message>
    <message>
        <source>the cable echoes, but no %1 answers</source>
        <extracomment>One port&apos;s result in a list; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>das Kabel sendet das Echo, aber %1 antwortet nicht</translation>
    </message>
    <message>
        <source>no echo: no link cable (another device with the same USB bridge chip?)</source>
        <extracomment>One port&apos;s result in a list.</extracomment>
        <translation>kein Echo: kein Verbindungskabel (ein anderes Gerät mit demselben USB-Brückenchip?)</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <extracomment>One port&apos;s result in a list; %1 is why the port does not open.</extracomment>
        <translation>übersprungen: %1</translation>
    </message>
    <message>
        <source>%1 ports carry the link cable&apos;s USB identifiers; the %2 was polled on each:</source>
        <extracomment>%1 is the number of ports (2 or more), %2 &quot;ESC&quot; or &quot;Program Card&quot;; a list of the ports follows.</extracomment>
        <translation>%1 Ports tragen die USB-Kennungen des Verbindungskabels; das Gerät (%2) wurde an jedem abgefragt:</translation>
    </message>
    <message>
        <source>Program Card</source>
        <extracomment>The device behind the cable, as sentences name it: &quot;the %1 answers&quot;.</extracomment>
        <translation>Programmierkarte</translation>
    </message>
    <message>
        <source>ESC</source>
        <extracomment>The device behind the cable (the speed controller), as sentences name it: &quot;the %1 answers&quot;.</extracomment>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Using %1.</source>
        <extracomment>%1 is the port the device answers on.</extracomment>
        <translation>%1 wird verwendet.</translation>
    </message>
    <message>
        <source>None of the link cable ports opens.</source>
        <translation>Keiner der Ports des Verbindungskabels lässt sich öffnen.</translation>
    </message>
    <message>
        <source>The %1 answers on more than one port: %2. Choose one with --port.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;, %2 the ports, separated by &quot;, &quot;.</extracomment>
        <translation>Das Gerät (%1) antwortet an mehr als einem Port: %2. Wählen Sie einen mit --port.</translation>
    </message>
    <message>
        <source>The link cable is there, but the %1 does not answer.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>Das Verbindungskabel ist da, aber das Gerät (%1) antwortet nicht.</translation>
    </message>
    <message>
        <source>The link cable is there, but the %1 does not answer. (Polled in Fix Mode; try without --fix-mode.)</source>
        <extracomment>%1 is &quot;ESC&quot;. &quot;Fix Mode&quot; is the window&apos;s Device &gt; Fix Mode.</extracomment>
        <translation>Das Verbindungskabel ist da, aber der %1 antwortet nicht. (Im Reparaturmodus abgefragt; versuchen Sie es ohne --fix-mode.)</translation>
    </message>
    <message>
        <source>The link cable is there, but the %1 does not answer. (An ESC in Fix Mode answers only with --fix-mode.)</source>
        <extracomment>%1 is &quot;ESC&quot;. &quot;Fix Mode&quot; is the window&apos;s Device &gt; Fix Mode.</extracomment>
        <translation>Das Verbindungskabel ist da, aber der %1 antwortet nicht. (Ein ESC im Reparaturmodus antwortet nur mit --fix-mode.)</translation>
    </message>
</context>
<context>
    <name>InstallationCheck</name>
    <message>
        <source>The catalogue comes from the catalogue you installed: go back to the one before it with &quot;zuda-link-cli catalogue restore&quot;, or install a good one with &quot;zuda-link-cli catalogue install PATH&quot;.</source>
        <translation>Der Katalog stammt aus dem von Ihnen installierten Katalog: Kehren Sie mit „zuda-link-cli catalogue restore“ zum vorherigen Katalog zurück oder installieren Sie mit „zuda-link-cli catalogue install PATH“ einen funktionierenden.</translation>
    </message>
    <message>
        <source>The file comes from the catalogue you installed: go back to the one before it with &quot;zuda-link-cli catalogue restore&quot;, or install a good one with &quot;zuda-link-cli catalogue install PATH&quot;.</source>
        <translation>Die Datei stammt aus dem von Ihnen installierten Katalog: Kehren Sie mit „zuda-link-cli catalogue restore“ zum vorherigen Katalog zurück oder installieren Sie mit „zuda-link-cli catalogue install PATH“ einen funktionierenden.</translation>
    </message>
    <message>
        <source>Reinstall the program, install a catalogue with &quot;zuda-link-cli catalogue install PATH&quot;, or name the folder that holds %1 with --catalogue DIR.</source>
        <extracomment>%1 is the catalogue&apos;s file name.</extracomment>
        <translation>Installieren Sie das Programm neu, installieren Sie einen Katalog mit „zuda-link-cli catalogue install PATH“ oder geben Sie den Ordner, der %1 enthält, mit --catalogue DIR an.</translation>
    </message>
    <message>
        <source>The catalogue you installed cannot be used (%1); the one beside the program is used instead.</source>
        <translation>Der von Ihnen installierte Katalog kann nicht verwendet werden (%1); stattdessen wird der Katalog neben dem Programm verwendet.</translation>
    </message>
    <message>
        <source>Go back to the catalogue before it with &quot;zuda-link-cli catalogue restore&quot;, or install a good one with &quot;zuda-link-cli catalogue install PATH&quot;.</source>
        <translation>Kehren Sie mit „zuda-link-cli catalogue restore“ zum vorherigen Katalog zurück oder installieren Sie mit „zuda-link-cli catalogue install PATH“ einen funktionierenden.</translation>
    </message>
    <message>
        <source>The catalogue is missing: the program says &quot;The database is lost, please reinstall the program!&quot;.</source>
        <translation>Der Katalog fehlt: Das Programm meldet „Die Datenbank fehlt, bitte installieren Sie das Programm neu!“.</translation>
    </message>
    <message>
        <source>The catalogue does not open: the program says &quot;Failed to open the database!&quot;.</source>
        <translation>Der Katalog lässt sich nicht öffnen: Das Programm meldet „Die Datenbank konnte nicht geöffnet werden!“.</translation>
    </message>
    <message>
        <source>The catalogue opens; its version is not recorded.</source>
        <translation>Der Katalog lässt sich öffnen; seine Version ist nicht verzeichnet.</translation>
    </message>
    <message>
        <source>The catalogue opens; its version is %1.</source>
        <translation>Der Katalog lässt sich öffnen; seine Version ist %1.</translation>
    </message>
    <message>
        <source>%1, %2 packets, %3 bytes</source>
        <extracomment>%1 is the protocol&apos;s short name (card, records or blocks), kept as it is.</extracomment>
        <translation>%1, %2 Pakete, %3 Bytes</translation>
    </message>
    <message>
        <source>The firmware file %1, offered for %2, would be refused: %3.</source>
        <extracomment>%2 is a device or an ESC model, %3 why the file is refused.</extracomment>
        <translation>Die Firmware-Datei %1, angeboten für %2, würde abgelehnt: %3.</translation>
    </message>
    <message>
        <source>Reinstall the program to put the right file back at %1.</source>
        <translation>Installieren Sie das Programm neu, um die richtige Datei wieder unter %1 abzulegen.</translation>
    </message>
    <message>
        <source>%1 of the %2 firmware files offered pass the checks an update makes.</source>
        <translation>%1 der %2 angebotenen Firmware-Dateien bestehen die Prüfungen eines Updates.</translation>
    </message>
    <message>
        <source>%1 file(s) in Firmware/ are named by no catalogue entry and are never offered.</source>
        <translation>%1 Datei(en) in Firmware/ werden von keinem Katalogeintrag genannt und daher nie angeboten.</translation>
    </message>
</context>
<context>
    <name>LinkError</name>
    <message>
        <source>no error</source>
        <translation>kein Fehler</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>the cable was disconnected</source>
        <translation>das Kabel wurde getrennt</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>keine Antwort in der vorgegebenen Zeit</translation>
    </message>
    <message>
        <source>system error</source>
        <translation>Systemfehler</translation>
    </message>
</context>
<context>
    <name>MainDialogLogic</name>
    <message>
        <source>Select Program Card Firmware</source>
        <extracomment>The prompt in the Program Card&apos;s firmware list until a file is chosen.</extracomment>
        <translation>Firmware der Karte wählen</translation>
    </message>
    <message>
        <source>Select ESC Model</source>
        <extracomment>The prompt in the ESC model list until a model is chosen.</extracomment>
        <translation>ESC-Modell wählen</translation>
    </message>
    <message>
        <source>Select ESC Firmware</source>
        <extracomment>The prompt in the ESC firmware list until a file is chosen.</extracomment>
        <translation>ESC-Firmware wählen</translation>
    </message>
    <message>
        <source>Please select a device from the menu</source>
        <extracomment>The status line at the start, until ESC or Program Card is chosen in the Device menu.</extracomment>
        <translation>Bitte wählen Sie im Menü ein Gerät aus</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <extracomment>A row label: no device of this row is connected.</extracomment>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>None Selected</source>
        <extracomment>The ESC model row&apos;s label while no model is chosen.</extracomment>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <source>The window can be closed once the firmware is written.</source>
        <translation>Das Fenster kann geschlossen werden, sobald die Firmware geschrieben ist.</translation>
    </message>
    <message>
        <source>The device can be changed in the Device menu once the update has ended.</source>
        <translation>Das Gerät kann im Menü „Gerät“ gewechselt werden, sobald das Update beendet ist.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The caption of the box saying that the catalogue cannot be opened.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please Connect to Program Card + ESC</source>
        <translation>Bitte schließen Sie Programmierkarte und ESC an</translation>
    </message>
    <message>
        <source>Please Select ESC Firmware</source>
        <translation>Bitte wählen Sie die ESC-Firmware</translation>
    </message>
    <message>
        <source>Please Connect to Program Card</source>
        <translation>Bitte schließen Sie die Programmierkarte an</translation>
    </message>
    <message>
        <source>Please Select Program Card Firmware</source>
        <translation>Bitte wählen Sie die Firmware der Programmierkarte</translation>
    </message>
</context>
<context>
    <name>OfferedFirmware</name>
    <message>
        <source>Program Card</source>
        <extracomment>The device, named in words; the ESC&apos;s files are offered for their model&apos;s name.</extracomment>
        <translation>Programmierkarte</translation>
    </message>
</context>
<context>
    <name>PortRefusal</name>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 wird von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>%1 may not be opened by this user (permission denied)</source>
        <translation>%1 darf von diesem Benutzer nicht geöffnet werden (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation>%1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>%1 does not open: %2</source>
        <extracomment>%1 is a port, %2 why: the system&apos;s own words.</extracomment>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
</context>
<context>
    <name>PortsCommand</name>
    <message>
        <source>serial %1</source>
        <extracomment>%1 is the USB device&apos;s serial number.</extracomment>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>no USB device known</source>
        <translation>kein USB-Gerät bekannt</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>Kein serieller Port gefunden.</translation>
    </message>
    <message>
        <source>No link cable among them.</source>
        <translation>Kein Verbindungskabel darunter.</translation>
    </message>
</context>
<context>
    <name>ProductCatalogue</name>
    <message>
        <source>it is not open</source>
        <translation>nicht geöffnet</translation>
    </message>
    <message>
        <source>the program&apos;s key does not open it (or it is no catalogue database)</source>
        <translation>der Schlüssel des Programms öffnet die Datei nicht (oder sie ist keine Katalogdatenbank)</translation>
    </message>
    <message>
        <source>it has no table %1 with the columns the program reads</source>
        <translation>die Tabelle %1 mit den Spalten, die das Programm liest, fehlt</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1/%2 bytes</source>
        <extracomment>Beside the progress bar: %1 bytes sent of %2. Keep it short: the line fits the terminal&apos;s width.</extracomment>
        <translation>%1/%2 Bytes</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Beside the progress bar: the time the transfer still takes, %1 as minutes:seconds. Keep it short.</extracomment>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>TransferGuard</name>
    <message>
        <source>Ending once this write is recorded.</source>
        <translation>Das Programm endet, sobald dieser Schreibvorgang protokolliert ist.</translation>
    </message>
    <message>
        <source>Stopping now would leave the device half-written, and only a new write would mend it: the transfer is finished first, then the program ends. Press Ctrl-C again within 3 s to stop anyway.</source>
        <extracomment>Said at the first Ctrl-C during the transfer; a second within 3 seconds ends the program.</extracomment>
        <translation>Ein Abbruch jetzt ließe das Gerät halb geschrieben zurück, und nur ein neuer Schreibvorgang würde es reparieren: Die Übertragung wird zuerst abgeschlossen, dann endet das Programm. Drücken Sie innerhalb von 3 s erneut Strg+C, um trotzdem abzubrechen.</translation>
    </message>
    <message>
        <source>Asked to end: the transfer is finished first, since stopping now would leave the device half-written.</source>
        <translation>Zum Beenden aufgefordert: Die Übertragung wird zuerst abgeschlossen, da ein Abbruch jetzt das Gerät halb geschrieben zurückließe.</translation>
    </message>
    <message>
        <source>Stopping: no new write starts; the devices not written are unchanged.</source>
        <translation>Abbruch: Kein neuer Schreibvorgang beginnt; die nicht geschriebenen Geräte bleiben unverändert.</translation>
    </message>
    <message>
        <source>Stopping after the transfers under way: stopping them now would leave them half-written, and only a new write would mend them. Press Ctrl-C again within 3 s to stop anyway.</source>
        <extracomment>Said at the first Ctrl-C during the transfers; a second within 3 seconds ends the program.</extracomment>
        <translation>Abbruch nach den laufenden Übertragungen: Ein Abbruch jetzt ließe die Geräte halb geschrieben zurück, und nur ein neuer Schreibvorgang würde sie reparieren. Drücken Sie innerhalb von 3 s erneut Strg+C, um trotzdem abzubrechen.</translation>
    </message>
    <message>
        <source>Stopping after the transfers under way: stopping them now would leave them half-written, and only a new write would mend them.</source>
        <translation>Abbruch nach den laufenden Übertragungen: Ein Abbruch jetzt ließe die Geräte halb geschrieben zurück, und nur ein neuer Schreibvorgang würde sie reparieren.</translation>
    </message>
    <message>
        <source>Interrupted: nothing was written, the device is unchanged.</source>
        <translation>Unterbrochen: Nichts wurde geschrieben, das Gerät ist unverändert.</translation>
    </message>
    <message>
        <source>Ended on request: nothing was written, the device is unchanged.</source>
        <translation>Auf Anforderung beendet: Nichts wurde geschrieben, das Gerät ist unverändert.</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <extracomment>Said when Ctrl-C ends the program.</extracomment>
        <translation>Unterbrochen.</translation>
    </message>
    <message>
        <source>Ended on request.</source>
        <extracomment>Said when the system (SIGTERM, SIGHUP) ends the program.</extracomment>
        <translation>Auf Anforderung beendet.</translation>
    </message>
    <message>
        <source>Stopped during the transfer: the device is half-written and needs a new write.</source>
        <translation>Während der Übertragung abgebrochen: Das Gerät ist halb geschrieben und muss neu geschrieben werden.</translation>
    </message>
    <message>
        <source>Stopped during the transfers: the devices being written are half-written and need a new write.</source>
        <translation>Während der Übertragungen abgebrochen: Die Geräte, die gerade geschrieben wurden, sind halb geschrieben und müssen neu geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>TroubleLine</name>
    <message>
        <source>Hint</source>
        <extracomment>What the hint line below the status line is, for a screen reader.</extracomment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The cable&apos;s port is open: the cable works.</source>
        <translation>Der Port des Kabels ist geöffnet: Das Kabel funktioniert.</translation>
    </message>
    <message>
        <source>%1

Fix: %2</source>
        <extracomment>%1 is what is wrong with the cable, %2 what to do about it.</extracomment>
        <translation>%1

Abhilfe: %2</translation>
    </message>
    <message>
        <source>Cable diagnosis</source>
        <extracomment>The caption of the box opened by Help &gt; Cable diagnosis…</extracomment>
        <translation>Kabeldiagnose</translation>
    </message>
    <message>
        <source>Cable &amp;diagnosis…</source>
        <extracomment>An item of the Help menu; it opens a box with what was found about the link cable.</extracomment>
        <translation>&amp;Kabeldiagnose…</translation>
    </message>
</context>
<context>
    <name>TroubleLineLogic</name>
    <message>
        <source>%1. %2</source>
        <extracomment>%1 is why the cable&apos;s port did not open (such as &quot;COM3 is in use by another program&quot;), %2 the sentence that points to Help &gt; Cable diagnosis…</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The ESC is half-written: it now answers only in its boot loader. To mend it, choose Device &gt; Fix Mode, then the same write again.</source>
        <extracomment>&quot;Device &gt; Fix Mode&quot; names the window&apos;s menu and its item.</extracomment>
        <translation>Der ESC ist halb geschrieben: Er antwortet nur noch im Bootloader. Zur Reparatur wählen Sie Gerät &gt; Reparaturmodus und schreiben dasselbe erneut.</translation>
    </message>
    <message>
        <source>The Program Card is half-written: once it is found again, write the same firmware again.</source>
        <translation>Die Programmierkarte ist halb geschrieben: Sobald sie wieder erkannt wird, schreiben Sie dieselbe Firmware erneut.</translation>
    </message>
    <message>
        <source>The cable is plugged in, but its port cannot be used: Help &gt; Cable diagnosis… tells why and the fix.</source>
        <extracomment>&quot;Help &gt; Cable diagnosis…&quot; names the window&apos;s menu and its item.</extracomment>
        <translation>Das Kabel ist eingesteckt, aber sein Port ist nicht nutzbar: Hilfe &gt; Kabeldiagnose… nennt Grund und Abhilfe.</translation>
    </message>
    <message>
        <source>Help &gt; Cable diagnosis… tells why and the fix.</source>
        <extracomment>&quot;Help &gt; Cable diagnosis…&quot; names the window&apos;s menu and its item.</extracomment>
        <translation>Hilfe &gt; Kabeldiagnose… nennt Grund und Abhilfe.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Program Card Connection Error!</source>
        <translation>Verbindungsfehler zur Programmierkarte!</translation>
    </message>
    <message>
        <source>ESC Connection Error!</source>
        <translation>Verbindungsfehler zum ESC!</translation>
    </message>
    <message>
        <source>Please select a Program Card firmware version!</source>
        <translation>Bitte wählen Sie eine Firmware-Version für die Programmierkarte!</translation>
    </message>
    <message>
        <source>Please select a ESC firmware version!</source>
        <translation>Bitte wählen Sie eine ESC-Firmware-Version!</translation>
    </message>
    <message>
        <source>The firmware file does not exist!</source>
        <translation>Die Firmware-Datei existiert nicht!</translation>
    </message>
    <message>
        <source>Read File Error!</source>
        <translation>Fehler beim Lesen der Datei!</translation>
    </message>
    <message>
        <source>Update Error: Update file format error!</source>
        <translation>Update-Fehler: Ungültiges Format der Update-Datei!</translation>
    </message>
    <message>
        <source>The file is empty!</source>
        <translation>Die Datei ist leer!</translation>
    </message>
    <message>
        <source>Failed to open the firmware file!</source>
        <translation>Die Firmware-Datei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Invalid upgrade file!</source>
        <translation>Ungültige Update-Datei!</translation>
    </message>
    <message>
        <source>Update Error: TX=0xd6, TX Timeover!</source>
        <extracomment>TX=0xd6 is the command byte the device left unanswered; keep it as it is.</extracomment>
        <translation>Update-Fehler: TX=0xd6, Zeitüberschreitung beim Senden!</translation>
    </message>
    <message>
        <source>Update Error: TX=0xd7, TX Timeover!</source>
        <extracomment>TX=0xd7 is the command byte the device left unanswered; keep it as it is.</extracomment>
        <translation>Update-Fehler: TX=0xd7, Zeitüberschreitung beim Senden!</translation>
    </message>
    <message>
        <source>Update Error: TX=0x39, TX Timeover!</source>
        <extracomment>TX=0x39 is the command byte the device left unanswered; keep it as it is.</extracomment>
        <translation>Update-Fehler: TX=0x39, Zeitüberschreitung beim Senden!</translation>
    </message>
    <message>
        <source>Update Error: TX=0x31, TX Timeover!</source>
        <extracomment>TX=0x31 is the command byte the device left unanswered; keep it as it is.</extracomment>
        <translation>Update-Fehler: TX=0x31, Zeitüberschreitung beim Senden!</translation>
    </message>
    <message>
        <source>Flash erase timeout!</source>
        <translation>Zeitüberschreitung beim Löschen des Flash-Speichers!</translation>
    </message>
    <message>
        <source>Update Error: Data transfer error!</source>
        <translation>Update-Fehler: Fehler bei der Datenübertragung!</translation>
    </message>
    <message>
        <source>Update Error: Data transfer no ack!</source>
        <translation>Update-Fehler: Datenübertragung ohne Bestätigung!</translation>
    </message>
    <message>
        <source>Update Error: transfer bytes number error!</source>
        <translation>Update-Fehler: Falsche Anzahl übertragener Bytes!</translation>
    </message>
    <message>
        <source>Update Error: The line is too noisy, the firmware written cannot be trusted! Write it again.</source>
        <translation>Update-Fehler: Die Leitung ist zu stark gestört, der geschriebenen Firmware ist nicht zu trauen! Schreiben Sie sie erneut.</translation>
    </message>
    <message>
        <source>The device can no longer be watched: the system could not start a thread. Restart the program.</source>
        <translation>Das Gerät kann nicht mehr überwacht werden: Das System konnte keinen Thread starten. Starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Program Card Firmware Save …. %1%</source>
        <extracomment>Status line while writing; %1 is the percentage written (the % sign follows it).</extracomment>
        <translation>Programmierkarte: Firmware wird geschrieben … %1%</translation>
    </message>
    <message>
        <source>ESC Firmware Save …. %1%</source>
        <extracomment>Status line while writing; %1 is the percentage written (the % sign follows it).</extracomment>
        <translation>ESC-Firmware wird geschrieben … %1%</translation>
    </message>
    <message>
        <source>Program Card  Firmware Save complete</source>
        <translation>Programmierkarte: Firmware vollständig geschrieben</translation>
    </message>
    <message>
        <source>ESC Firmware Save complete</source>
        <translation>ESC-Firmware vollständig geschrieben</translation>
    </message>
    <message>
        <source>Noise on the line: writing the firmware again</source>
        <translation>Leitung gestört: Die Firmware wird erneut geschrieben</translation>
    </message>
</context>
<context>
    <name>UpdateProtocol</name>
    <message>
        <source>the Program Card protocol</source>
        <translation>das Programmierkarten-Protokoll</translation>
    </message>
    <message>
        <source>the colon-record protocol</source>
        <translation>das Doppelpunkt-Datensatz-Protokoll</translation>
    </message>
    <message>
        <source>the 24-byte block protocol</source>
        <translation>das 24-Byte-Blockprotokoll</translation>
    </message>
</context>
<context>
    <name>Versions</name>
    <message>
        <source>Catalogue: %1 (%2)</source>
        <extracomment>%1 is the catalogue&apos;s file, %2 why it does not open.</extracomment>
        <translation>Katalog: %1 (%2)</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The catalogue&apos;s version when it records none.</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Catalogue: %1, version %2 (installed)</source>
        <extracomment>%1 is the catalogue&apos;s file, %2 its version; &quot;installed&quot;: the user installed it.</extracomment>
        <translation>Katalog: %1, Version %2 (installiert)</translation>
    </message>
    <message>
        <source>Catalogue: %1, version %2</source>
        <translation>Katalog: %1, Version %2</translation>
    </message>
</context>
<context>
    <name>WindowLook</name>
    <message>
        <source>Program Card firmware update</source>
        <extracomment>A row&apos;s caption, drawn above it in at most 400 px.</extracomment>
        <translation>Firmware-Update der Programmierkarte</translation>
    </message>
    <message>
        <source>Program Card firmware</source>
        <extracomment>The accessible name of the list of Program Card firmware files.</extracomment>
        <translation>Firmware der Programmierkarte</translation>
    </message>
    <message>
        <source>Save Program Card firmware</source>
        <extracomment>The accessible name of the button that writes the chosen Program Card firmware.</extracomment>
        <translation>Firmware der Programmierkarte schreiben</translation>
    </message>
    <message>
        <source>ESC model selection</source>
        <extracomment>A row&apos;s caption, drawn above it in at most 400 px.</extracomment>
        <translation>Auswahl des ESC-Modells</translation>
    </message>
    <message>
        <source>ESC model</source>
        <extracomment>The accessible name of the list of ESC models.</extracomment>
        <translation>ESC-Modell</translation>
    </message>
    <message>
        <source>Select ESC model</source>
        <extracomment>The accessible name of the button that takes the model chosen in the list.</extracomment>
        <translation>ESC-Modell auswählen</translation>
    </message>
    <message>
        <source>ESC firmware update</source>
        <extracomment>A row&apos;s caption, drawn above it in at most 400 px.</extracomment>
        <translation>ESC-Firmware-Update</translation>
    </message>
    <message>
        <source>ESC firmware</source>
        <extracomment>The accessible name of the list of ESC firmware files.</extracomment>
        <translation>ESC-Firmware</translation>
    </message>
    <message>
        <source>Save ESC firmware</source>
        <extracomment>The accessible name of the button that writes the chosen ESC firmware.</extracomment>
        <translation>ESC-Firmware schreiben</translation>
    </message>
</context>
<context>
    <name>WindowsCableRules</name>
    <message>
        <source>none</source>
        <comment>no driver</comment>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Device Manager &gt; the cable &gt; Properties &gt; Details &gt; Hardware Ids shows which bridge it is: VID_10C4&amp;PID_EA60 or VID_10C8&amp;PID_EA61</source>
        <extracomment>Device Manager&apos;s menu path, as Windows names it in the user&apos;s language.</extracomment>
        <translation>Geräte-Manager &gt; das Kabel &gt; Eigenschaften &gt; Details &gt; Hardware-IDs zeigt, welche USB-UART-Brücke es ist: VID_10C4&amp;PID_EA60 oder VID_10C8&amp;PID_EA61</translation>
    </message>
    <message>
        <source>Windows lists the cable (%1), but no driver is installed for it (Device Manager: %2), so it has no COM port.</source>
        <translation>Windows führt das Kabel (%1) auf, aber dafür ist kein Treiber installiert (Geräte-Manager: %2), daher hat es keinen COM-Port.</translation>
    </message>
    <message>
        <source>Windows lists the cable (%1), but no driver is installed for it, so it has no COM port.</source>
        <translation>Windows führt das Kabel (%1) auf, aber dafür ist kein Treiber installiert, daher hat es keinen COM-Port.</translation>
    </message>
    <message>
        <source>Install the virtual COM port (VCP) driver of the cable&apos;s USB-to-UART bridge from the website of the chip&apos;s maker, or let Windows Update search for it (%1); then unplug the cable and plug it in again.</source>
        <translation>Installieren Sie den Treiber für den virtuellen COM-Port (VCP) der USB-UART-Brücke des Kabels von der Website des Chipherstellers oder lassen Sie Windows Update danach suchen (%1); ziehen Sie dann das Kabel ab und stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <source>Windows runs the cable (%1) with the driver &quot;%2&quot;, which gives it no COM port.</source>
        <translation>Windows betreibt das Kabel (%1) mit dem Treiber „%2“, der ihm keinen COM-Port bereitstellt.</translation>
    </message>
    <message>
        <source>Install the virtual COM port (VCP) driver of the cable&apos;s USB-to-UART bridge in its place (Device Manager &gt; the cable &gt; Update driver, or the chip maker&apos;s installer; %1); then unplug the cable and plug it in again.</source>
        <translation>Installieren Sie stattdessen den Treiber für den virtuellen COM-Port (VCP) der USB-UART-Brücke des Kabels (Geräte-Manager &gt; das Kabel &gt; Treiber aktualisieren, oder mit dem Installationsprogramm des Chipherstellers; %1); ziehen Sie dann das Kabel ab und stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <source>Windows lists the cable (%1) and a driver is installed for it, but the driver does not work (Device Manager: %2), so it has no COM port.</source>
        <translation>Windows führt das Kabel (%1) auf, und ein Treiber ist dafür installiert, aber der Treiber funktioniert nicht (Geräte-Manager: %2), daher hat es keinen COM-Port.</translation>
    </message>
    <message>
        <source>Install the newest virtual COM port (VCP) driver of the cable&apos;s USB-to-UART bridge from the website of the chip&apos;s maker over the one there (%1); then unplug the cable and plug it in again.</source>
        <translation>Installieren Sie den neuesten Treiber für den virtuellen COM-Port (VCP) der USB-UART-Brücke des Kabels von der Website des Chipherstellers über den vorhandenen (%1); ziehen Sie dann das Kabel ab und stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <source>The cable (%1) is disabled in Device Manager, so it has no COM port.</source>
        <translation>Das Kabel (%1) ist im Geräte-Manager deaktiviert, daher hat es keinen COM-Port.</translation>
    </message>
    <message>
        <source>In Device Manager, right-click the cable and choose Enable device.</source>
        <translation>Klicken Sie im Geräte-Manager mit der rechten Maustaste auf das Kabel und wählen Sie „Gerät aktivieren“.</translation>
    </message>
    <message>
        <source>Windows reports a problem with the cable (%1; Device Manager: %2), so it has no COM port.</source>
        <translation>Windows meldet ein Problem mit dem Kabel (%1; Geräte-Manager: %2), daher hat es keinen COM-Port.</translation>
    </message>
    <message>
        <source>Unplug the cable and plug it in again, into another USB socket if it persists; Device Manager &gt; the cable &gt; Properties says more.</source>
        <translation>Ziehen Sie das Kabel ab und stecken Sie es wieder ein, bei anhaltendem Problem in eine andere USB-Buchse; Geräte-Manager &gt; das Kabel &gt; Eigenschaften gibt näheren Aufschluss.</translation>
    </message>
    <message>
        <source>The cable&apos;s port %1 opens at 19200 baud 8N1: the cable works.</source>
        <translation>Der Port %1 des Kabels lässt sich mit 19200 Baud 8N1 öffnen: Das Kabel funktioniert.</translation>
    </message>
    <message>
        <source>Another program holds the cable&apos;s port %1: Windows refuses it to a second program (access denied).</source>
        <translation>Ein anderes Programm belegt den Port %1 des Kabels: Windows verweigert ihn einem zweiten Programm (Zugriff verweigert).</translation>
    </message>
    <message>
        <source>Close the program that holds it: a terminal program, a tool for another device on the same kind of cable, another copy of this one. Windows does not say which program it is; if none is open, unplug the cable and plug it in again.</source>
        <translation>Schließen Sie das Programm, das ihn belegt: ein Terminalprogramm, ein Werkzeug für ein anderes Gerät am gleichen Kabeltyp, eine weitere Instanz dieses Programms. Windows gibt nicht an, welches Programm es ist; ist keines geöffnet, ziehen Sie das Kabel ab und stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <source>Windows lists the cable as %1, but no port of that name opens.</source>
        <translation>Windows führt das Kabel als %1, aber kein Port dieses Namens lässt sich öffnen.</translation>
    </message>
    <message>
        <source>Unplug the cable and plug it in again; if it persists, install the cable&apos;s driver again (%1).</source>
        <translation>Ziehen Sie das Kabel ab und stecken Sie es wieder ein; besteht das Problem weiterhin, installieren Sie den Treiber des Kabels erneut (%1).</translation>
    </message>
    <message>
        <source>The cable&apos;s port %1 does not open: %2.</source>
        <extracomment>%2 is why: a short description or the system&apos;s own words.</extracomment>
        <translation>Der Port %1 des Kabels lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>The cable is %1 now; Windows knew a cable of its kind as %2 before (another USB socket, or another cable).</source>
        <translation>Das Kabel ist jetzt %1; Windows kannte ein Kabel dieser Art zuvor als %2 (eine andere USB-Buchse oder ein anderes Kabel).</translation>
    </message>
    <message>
        <source>This program finds the cable by itself. A script or another program that names %1 must name %2 now (or give the port to zuda-link-cli with --port %2).</source>
        <translation>Dieses Programm findet das Kabel selbst. Ein Skript oder anderes Programm, das %1 angibt, muss jetzt %2 angeben (oder den Port mit --port %2 an zuda-link-cli übergeben).</translation>
    </message>
    <message>
        <source>Plug the cable in, or try another USB socket or lead. Device Manager lists it once Windows sees it (under Ports (COM &amp; LPT), or under Other devices while it has no driver).</source>
        <translation>Stecken Sie das Kabel ein oder versuchen Sie eine andere USB-Buchse oder ein anderes USB-Kabel. Der Geräte-Manager führt es auf, sobald Windows es erkennt (unter „Anschlüsse (COM &amp; LPT)“ oder, solange es keinen Treiber hat, unter „Andere Geräte“).</translation>
    </message>
    <message>
        <source> Windows knew it before as %1.</source>
        <extracomment>A sentence added to the cause; %1 lists COM names.</extracomment>
        <translation> Windows kannte es zuvor als %1.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no serial port</comment>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Windows has no driver for the cable: install the driver of its USB-to-UART bridge</source>
        <translation>Windows hat keinen Treiber für das Kabel: Installieren Sie den Treiber seiner USB-UART-Brücke</translation>
    </message>
    <message>
        <source>The cable&apos;s driver &quot;%1&quot; gives it no COM port: install the serial (VCP) driver of its USB-to-UART bridge</source>
        <translation>Der Kabeltreiber „%1“ bietet keinen COM-Port: Installieren Sie den VCP-Treiber der USB-UART-Brücke</translation>
    </message>
    <message>
        <source>The cable&apos;s driver does not work (%1): install its USB-to-UART bridge&apos;s driver again</source>
        <translation>Der Treiber des Kabels funktioniert nicht (%1): Installieren Sie den Treiber seiner USB-UART-Brücke erneut</translation>
    </message>
    <message>
        <source>The cable is disabled: enable it in Device Manager</source>
        <translation>Das Kabel ist deaktiviert: Aktivieren Sie es im Geräte-Manager</translation>
    </message>
    <message>
        <source>Windows reports a problem with the cable (%1): plug it in again</source>
        <translation>Windows meldet ein Problem mit dem Kabel (%1): Stecken Sie es erneut ein</translation>
    </message>
    <message>
        <source>the device is not configured</source>
        <translation>das Gerät ist nicht richtig konfiguriert</translation>
    </message>
    <message>
        <source>the device cannot start</source>
        <translation>das Gerät kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>the drivers must be installed again</source>
        <translation>die Treiber müssen neu installiert werden</translation>
    </message>
    <message>
        <source>the device is disabled</source>
        <translation>das Gerät ist deaktiviert</translation>
    </message>
    <message>
        <source>the drivers for this device are not installed</source>
        <translation>die Treiber für dieses Gerät sind nicht installiert</translation>
    </message>
    <message>
        <source>Windows cannot load the drivers required</source>
        <translation>Windows kann die erforderlichen Treiber nicht laden</translation>
    </message>
    <message>
        <source>Windows cannot start the driver</source>
        <translation>Windows kann den Treiber nicht starten</translation>
    </message>
    <message>
        <source>the driver may be damaged or missing</source>
        <translation>der Treiber ist möglicherweise beschädigt oder fehlt</translation>
    </message>
    <message>
        <source>Windows stopped the device after it reported problems</source>
        <translation>Windows hat das Gerät angehalten, da es Probleme gemeldet hat</translation>
    </message>
    <message>
        <source>Windows cannot verify the driver&apos;s digital signature</source>
        <translation>Windows kann die digitale Signatur des Treibers nicht überprüfen</translation>
    </message>
    <message>
        <source>code %1</source>
        <extracomment>Device Manager&apos;s problem code, as Device Manager words it.</extracomment>
        <translation>Code %1</translation>
    </message>
</context>
<context>
    <name>WriteCommand</name>
    <message>
        <source>y</source>
        <extracomment>The letter for yes in the [y/N] prompt, as the user types it; &quot;y&quot; is always taken as well.</extracomment>
        <translation>j</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The word for yes the user may type at the [y/N] prompt; &quot;yes&quot; is always taken as well.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>%1 Yes (--yes).</source>
        <extracomment>%1 is the question; the answer given for the user by --yes follows it.</extracomment>
        <translation>%1 Ja (--yes).</translation>
    </message>
    <message>
        <source>Not written: with several devices nothing is asked; give --yes to answer yes.</source>
        <translation>Nicht geschrieben: Bei mehreren Geräten wird nicht nachgefragt; geben Sie --yes an, um mit Ja zu antworten.</translation>
    </message>
    <message>
        <source>Not written: standard input is no terminal to answer on; give --yes to answer yes.</source>
        <translation>Nicht geschrieben: Die Standardeingabe ist kein Terminal, auf dem geantwortet werden kann; geben Sie --yes an, um mit Ja zu antworten.</translation>
    </message>
    <message>
        <source>%1 [y/N] </source>
        <extracomment>%1 is the question; the user types the answer after the trailing space. &quot;y&quot; stands for yes, &quot;N&quot; for no, the default; a translated letter for yes is given by the text &quot;y&quot; of this context.</extracomment>
        <translation>%1 [j/N] </translation>
    </message>
    <message>
        <source>Not written.</source>
        <translation>Nicht geschrieben.</translation>
    </message>
    <message>
        <source>The catalogue lists no ESC model &quot;%1&quot;; its models: %2.</source>
        <extracomment>%1 is the model given with --model, %2 the catalogue&apos;s ESC models, separated by &quot;, &quot;.</extracomment>
        <translation>Der Katalog führt kein ESC-Modell &quot;%1&quot;; seine Modelle: %2.</translation>
    </message>
    <message>
        <source>The catalogue lists no model for this ESC: name one with --model.</source>
        <translation>Der Katalog führt kein Modell für diesen ESC: Nennen Sie eines mit --model.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In place of the list of firmware files when the catalogue offers none.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>The catalogue offers no firmware &quot;%1&quot; for the Program Card; it offers: %2.</source>
        <extracomment>%1 is the firmware given with --firmware, %2 the files offered, separated by &quot;, &quot;.</extracomment>
        <translation>Der Katalog bietet keine Firmware &quot;%1&quot; für die Programmierkarte an; er bietet an: %2.</translation>
    </message>
    <message>
        <source>The catalogue offers no firmware &quot;%1&quot; for %2; it offers: %3.</source>
        <extracomment>%1 is the firmware given with --firmware, %2 the ESC model, %3 the files offered, separated by &quot;, &quot;.</extracomment>
        <translation>Der Katalog bietet keine Firmware &quot;%1&quot; für %2 an; er bietet an: %3.</translation>
    </message>
    <message>
        <source>Writing %1 into the %2 by %3.</source>
        <extracomment>%1 is the firmware file, %2 &quot;ESC&quot; or &quot;Program Card&quot;, %3 the protocol&apos;s description.</extracomment>
        <translation>%1 wird über %3 in das Gerät (%2) geschrieben.</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <extracomment>%1 is the firmware file written.</extracomment>
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <source>The %1 is half-written: write it again before using it.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>Das Gerät (%1) ist halb geschrieben: Schreiben Sie es erneut, bevor Sie es verwenden.</translation>
    </message>
    <message>
        <source>It now answers only in its boot loader: write it again with --fix-mode (in the window: Device &gt; Fix Mode, then the same write).</source>
        <extracomment>&quot;Device &gt; Fix Mode&quot; is the window&apos;s menu item.</extracomment>
        <translation>Es antwortet jetzt nur noch in seinem Bootloader: Schreiben Sie es erneut mit --fix-mode (im Fenster: Gerät &gt; Reparaturmodus, dann derselbe Schreibvorgang).</translation>
    </message>
    <message>
        <source>Nothing was written; the %1 is unchanged.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>Nichts wurde geschrieben; das Gerät (%1) ist unverändert.</translation>
    </message>
    <message>
        <source>The %1 did not answer after the write.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>Das Gerät (%1) hat nach dem Schreiben nicht geantwortet.</translation>
    </message>
    <message>
        <source>Running: %1</source>
        <extracomment>%1 is the firmware the device runs after the write.</extracomment>
        <translation>Läuft: %1</translation>
    </message>
    <message>
        <source>Running: %1 (%2)</source>
        <extracomment>%1 is the firmware the device runs after the write, %2 the catalogue&apos;s file of it.</extracomment>
        <translation>Läuft: %1 (%2)</translation>
    </message>
    <message>
        <source>Could not add this write to the log %1: %2.</source>
        <extracomment>%1 is the --log file, %2 what went wrong.</extracomment>
        <translation>Dieser Schreibvorgang konnte nicht zum Protokoll %1 hinzugefügt werden: %2.</translation>
    </message>
</context>
<context>
    <name>WriteManyCommand</name>
    <message>
        <source>Devices: %1 written, %2 refused, %3 failed, %4 not answering.</source>
        <extracomment>The run&apos;s summary: how many devices were written, refused, failed (half-written) and did not answer.</extracomment>
        <translation>Geräte: %1 geschrieben, %2 abgelehnt, %3 fehlgeschlagen, %4 ohne Antwort.</translation>
    </message>
    <message>
        <source>%1 Ports without a link cable, left alone: %2.</source>
        <extracomment>%1 is the summary of the devices (&quot;Devices: 2 written, ...&quot;), %2 how many ports with the cable&apos;s USB identifiers had no link cable behind them.</extracomment>
        <translation>%1 Ports ohne Verbindungskabel, unberührt gelassen: %2.</translation>
    </message>
    <message>
        <source>written: %1</source>
        <extracomment>A cable&apos;s row on the board: the device was written; %1 is what it runs now.</extracomment>
        <translation>geschrieben: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>A cable&apos;s row on the board: the write failed after the flash was touched; %1 is the device as found.</extracomment>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>not-answering: %1</source>
        <extracomment>A cable&apos;s row on the board: the device did not answer; %1 is the device as found.</extracomment>
        <translation>keine Antwort: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <extracomment>A cable&apos;s row on the board: the write was refused before anything was sent; %1 is the device as found.</extracomment>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>Could not add this device to the log %1: %2.</source>
        <extracomment>%1 is the --log file, %2 what went wrong.</extracomment>
        <translation>Dieses Gerät konnte nicht zum Protokoll %1 hinzugefügt werden: %2.</translation>
    </message>
    <message>
        <source>looking for the %1</source>
        <extracomment>A cable&apos;s row on the board; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>suche %1</translation>
    </message>
    <message>
        <source>waiting for the next %1 (%2 written)</source>
        <extracomment>A cable&apos;s row on the board; %1 is &quot;ESC&quot; or &quot;Program Card&quot;, %2 how many were written on this cable.</extracomment>
        <translation>warte auf nächstes Gerät (%1), %2 geschrieben</translation>
    </message>
    <message>
        <source>Left alone: not even the echo of the poll comes back, so this is no link cable (another device with the same USB bridge chip?).</source>
        <translation>Unberührt gelassen: Nicht einmal das Echo der Abfrage kommt zurück, also ist dies kein Verbindungskabel (ein anderes Gerät mit demselben USB-Brückenchip?).</translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <extracomment>%1 says which port does not open and why (&quot;/dev/ttyUSB0 does not open: permission denied&quot;).</extracomment>
        <translation>Nicht geschrieben: %1.</translation>
    </message>
    <message>
        <source>Not written: the port %1 is gone.</source>
        <extracomment>%1 is the cable&apos;s port.</extracomment>
        <translation>Nicht geschrieben: Der Port %1 ist verschwunden.</translation>
    </message>
    <message>
        <source>The link cable is there, but the %1 does not answer.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>Das Verbindungskabel ist da, aber das Gerät (%1) antwortet nicht.</translation>
    </message>
    <message>
        <source>a model the catalogue does not list</source>
        <extracomment>Stands for the model in &quot;%1, running %2&quot; when the catalogue does not know it.</extracomment>
        <translation>ein Modell, das der Katalog nicht führt</translation>
    </message>
    <message>
        <source>%1, running %2</source>
        <extracomment>The device found: %1 is its model, %2 the firmware it runs. Shown in &quot;Found %1.&quot; and on the board.</extracomment>
        <translation>%1, läuft mit %2</translation>
    </message>
    <message>
        <source>Found %1.</source>
        <extracomment>%1 is the device found: &quot;&lt;model&gt;, running &lt;firmware&gt;&quot;.</extracomment>
        <translation>Gefunden: %1.</translation>
    </message>
    <message>
        <source>identified</source>
        <extracomment>A cable&apos;s row on the board: the device is identified and its write begins.</extracomment>
        <translation>erkannt</translation>
    </message>
    <message>
        <source>Done with this %1: unplug it and plug in the next.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>Fertig mit diesem Gerät (%1): Ziehen Sie es ab und stecken Sie das nächste an.</translation>
    </message>
    <message>
        <source>unplug this %1 (%2 written)</source>
        <extracomment>A cable&apos;s row on the board; %1 is &quot;ESC&quot; or &quot;Program Card&quot;, %2 how many were written on this cable.</extracomment>
        <translation>%1 abziehen (%2 geschrieben)</translation>
    </message>
    <message>
        <source>No link cable found.</source>
        <translation>Kein Verbindungskabel gefunden.</translation>
    </message>
    <message>
        <source>Writing %1 behind %2 cable: %3.</source>
        <extracomment>%1 is the firmware file, %2 the number of cables (1), %3 the cable&apos;s port.</extracomment>
        <translation>%1 wird hinter %2 Kabel geschrieben: %3.</translation>
    </message>
    <message>
        <source>Writing %1 behind %2 cables: %3.</source>
        <extracomment>%1 is the firmware file, %2 the number of cables (2 or more), %3 their ports, separated by &quot;, &quot;.</extracomment>
        <translation>%1 wird hinter %2 Kabeln geschrieben: %3.</translation>
    </message>
    <message>
        <source>Stopped on request.</source>
        <translation>Auf Anforderung gestoppt.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>an entry has no name</source>
        <translation>ein Eintrag hat keinen Namen</translation>
    </message>
    <message>
        <source>the name %1 holds a backslash</source>
        <translation>der Name %1 enthält einen Backslash</translation>
    </message>
    <message>
        <source>the name %1 is absolute</source>
        <translation>der Name %1 ist absolut</translation>
    </message>
    <message>
        <source>the name %1 names a drive or a stream</source>
        <translation>der Name %1 bezeichnet ein Laufwerk oder einen Datenstrom</translation>
    </message>
    <message>
        <source>the name %1 holds a control character</source>
        <translation>der Name %1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>the name %1 leaves the folder (&quot;..&quot;)</source>
        <translation>der Name %1 verlässt den Ordner („..“)</translation>
    </message>
    <message>
        <source>the name %1 is no plain path</source>
        <translation>der Name %1 ist kein einfacher Pfad</translation>
    </message>
    <message>
        <source>its table of contents is damaged</source>
        <translation>das Inhaltsverzeichnis ist beschädigt</translation>
    </message>
    <message>
        <source>%1 is stored as zip64, which this program does not read</source>
        <translation>%1 ist als zip64 gespeichert, was dieses Programm nicht liest</translation>
    </message>
    <message>
        <source>the archive spans several disks</source>
        <translation>das Archiv erstreckt sich über mehrere Datenträger</translation>
    </message>
    <message>
        <source>%1 is encrypted</source>
        <translation>%1 ist verschlüsselt</translation>
    </message>
    <message>
        <source>%1 is a link</source>
        <translation>%1 ist ein Link</translation>
    </message>
    <message>
        <source>%1 is no regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is a folder holding data</source>
        <translation>%1 ist ein Ordner, der Daten enthält</translation>
    </message>
    <message>
        <source>%1 is packed by method %2, which this program does not read</source>
        <translation>%1 ist mit Methode %2 gepackt, die dieses Programm nicht liest</translation>
    </message>
    <message>
        <source>%1 is stored with two different sizes</source>
        <translation>%1 ist mit zwei verschiedenen Größen gespeichert</translation>
    </message>
    <message>
        <source>%1: its header is damaged</source>
        <translation>%1: der Header ist beschädigt</translation>
    </message>
    <message>
        <source>%1 reaches past the end of the archive</source>
        <translation>%1 reicht über das Ende des Archivs hinaus</translation>
    </message>
    <message>
        <source>%1 does not unpack to the %2 bytes it declares</source>
        <translation>%1 ergibt entpackt nicht die angegebenen %2 Bytes</translation>
    </message>
    <message>
        <source>%1 is damaged (its checksum differs)</source>
        <translation>%1 ist beschädigt (die Prüfsumme weicht ab)</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <translation>es gibt keine Datei %1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 ist größer als %2 MiB</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is no zip archive</source>
        <translation>%1 ist kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>%1 is a zip64 archive, which this program does not read</source>
        <translation>%1 ist ein zip64-Archiv, das dieses Programm nicht liest</translation>
    </message>
    <message>
        <source>%1 spans several disks</source>
        <translation>%1 erstreckt sich über mehrere Datenträger</translation>
    </message>
    <message>
        <source>%1 holds %2 entries, more than %3</source>
        <translation>%1 enthält %2 Einträge, mehr als %3</translation>
    </message>
    <message>
        <source>%1: its table of contents is damaged</source>
        <translation>%1: das Inhaltsverzeichnis ist beschädigt</translation>
    </message>
    <message>
        <source>%1 is in the archive twice</source>
        <translation>%1 ist zweimal im Archiv enthalten</translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MiB</source>
        <translation>%1 ergibt entpackt mehr als %2 MiB</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder of %1 cannot be made</source>
        <translation>der Ordner für %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
</TS>
