<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppendOnlyFile</name>
    <message>
        <source>%1; the part of the line written could not be removed (%2)</source>
        <extracomment>%1 is what went wrong with the log&apos;s line, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the log is cut back to its last whole line</source>
        <extracomment>%1 is what went wrong with the log&apos;s line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes were written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the log is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be saved to the disk (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>SAVE</source>
        <extracomment>Drawn on the button that writes the chosen firmware: one bold word in a button 93 x 33 px.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECT</source>
        <extracomment>Drawn on the button that takes the chosen ESC model: one bold word in a button 93 x 33 px.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software version</source>
        <extracomment>Drawn to the left of the box with the program&apos;s version number, right-aligned in at most 180 px.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s caption; %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1，版本 1.0</source>
        <extracomment>The About box&apos;s first line, &quot;&lt;program name&gt;, version 1.0&quot;, written in Chinese in the source (a full-width comma, then &quot;version&quot;); %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes firmware into the ESC and its Program Card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database :</source>
        <extracomment>The caption to the left of the product catalogue&apos;s version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s only button, which closes it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CZelvonarRirovaTARVOUSBLinkDlg</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar&apos;s File menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: closes the window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <extracomment>The menu bar&apos;s Device menu: which device is written (ESC or Program Card), and Fix Mode.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ESC</source>
        <extracomment>Device menu: the ESC (the car&apos;s speed controller) is the device to write.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Program Card</source>
        <extracomment>Device menu: the Program Card is the device to write.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fix Mode</source>
        <extracomment>Device menu, a check mark: the ESC is written through its boot loader (to mend a half-written ESC).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s Help menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: opens the About box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software version</source>
        <extracomment>What the box with the program&apos;s version number is, for a screen reader.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <extracomment>A row label: no device of this row is connected.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None Selected</source>
        <extracomment>The ESC model row&apos;s label while no model is chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Message</source>
        <extracomment>The status line&apos;s text until the window&apos;s start has set its first prompt.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the status line is, for a screen reader.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于 %1(&amp;A)...</source>
        <extracomment>The About item of the window&apos;s system menu (Windows), written in Chinese in the source: &quot;About &lt;program name&gt;&quot;; %1 is the program&apos;s name, (&amp;A) its shortcut.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped during the transfer: the device is half-written and needs a new write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware is being written: the window closes once it is. Press Ctrl-C again within 3 s to stop anyway, leaving the device half-written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active</source>
        <extracomment>A row&apos;s indicator, for a screen reader: its device (or model) is there and chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inactive</source>
        <extracomment>A row&apos;s indicator, for a screen reader: its device (or model) is not there or not chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CableDiagnosis</name>
    <message>
        <source>pid %1: %2 (holds a lock on it)</source>
        <extracomment>%1 is a process id, %2 the program&apos;s command.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pid %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug the cable in, or try another USB socket or lead. &quot;lsusb&quot; lists it once the computer sees it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <comment>no serial port</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable&apos;s USB device is there, but no serial driver is bound to it, so no serial port exists for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the bridge&apos;s kernel driver: &quot;sudo modprobe %1&quot;, then unplug the cable and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable&apos;s USB device is there, but the driver &quot;%1&quot; holds its interface instead of a serial driver, so no serial port exists for it. The braille-display service (%2) takes this USB-serial bridge for a braille display on some distributions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unless a braille display is used here, remove the service (&quot;sudo apt remove %1&quot;) or stop it taking the cable (&quot;sudo systemctl mask %1-udev.service %1.service&quot;); then load &quot;sudo modprobe %2&quot; and plug the cable in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable&apos;s USB device is there, but the driver &quot;%1&quot; holds its interface instead of a serial driver, so no serial port exists for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop or reconfigure the program that claimed the cable, load the bridge&apos;s driver (&quot;sudo modprobe %1&quot;) and plug the cable in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user may not open the cable&apos;s port %1 (owner %2, group %3, mode %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the program&apos;s udev rule (the package puts it in /usr/lib/udev/rules.d/%1; by hand: &quot;sudo cp %1 /etc/udev/rules.d/ &amp;&amp; sudo udevadm control --reload &amp;&amp; sudo udevadm trigger&quot;), then unplug the cable and plug it in again. Do not join the port&apos;s group %2: it gives far more than this port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The udev rule is installed (%1) but has not given this user the port: unplug the cable and plug it in again, and log in at the seat rather than remotely. Do not join the port&apos;s group %2: it gives far more than this port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the program&apos;s udev rule (the package puts it in /usr/lib/udev/rules.d/%1; by hand: &quot;sudo cp %1 /etc/udev/rules.d/ &amp;&amp; sudo udevadm control --reload &amp;&amp; sudo udevadm trigger&quot;), or join the port&apos;s group: &quot;sudo usermod -aG %2 $USER&quot;. Then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The udev rule is installed (%1) but has not given this user the port: unplug the cable and plug it in again, and log in at the seat rather than remotely; or join the port&apos;s group: &quot;sudo usermod -aG %2 $USER&quot;, then log out and in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program holds the cable&apos;s port %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program holds the cable&apos;s port %1. The modem-probing service (%2) is probing it as a modem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the program&apos;s udev rule (%1), which tells %2 to leave the cable alone, and plug the cable in again; or stop the service: &quot;sudo systemctl stop %2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the program that holds it (a terminal program, another copy of this one), or end it: &quot;kill %1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the program that holds it (a terminal program, another copy of this one); a program of another user is listed only when run as root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable&apos;s port %1 does not open: %2.</source>
        <extracomment>%2 is why: a short description or the system&apos;s own words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port&apos;s device node is missing: unplug the cable and plug it in again; if it stays missing, the device manager (udev) is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug the cable and plug it in again; if it persists, look at &quot;sudo dmesg&quot; for the bridge&apos;s messages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable&apos;s port %1 opens at 19200 baud 8N1: the cable works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable cannot be inspected on this system.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogueCheck</name>
    <message>
        <source>the catalogue&apos;s FileName is an absolute name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the catalogue&apos;s FileName leaves the catalogue&apos;s folder (&quot;..&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the catalogue&apos;s FileName holds a path separator; Firmware/ holds files only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the catalogue&apos;s FileName is no plain file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the catalogue&apos;s FileName holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offered for %1, is missing from Firmware/</source>
        <extracomment>%1 is a device or an ESC model; the sentence&apos;s subject is the file named before it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offered for %1, would be refused by an update: %2</source>
        <extracomment>%1 is a device or an ESC model, %2 why the file is refused.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogueChoice</name>
    <message>
        <source>The installed catalogue %1 cannot be used (%2); the one beside the program is used instead. &quot;zuda-link-cli catalogue restore&quot; goes back to the one before it.</source>
        <extracomment>%1 is the installed catalogue&apos;s folder, %2 why it cannot be used.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogueCommand</name>
    <message>
        <source>named with --catalogue</source>
        <extracomment>Where the catalogue in use comes from: &quot;In use: &lt;file&gt; (named with --catalogue)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>installed by this user</source>
        <extracomment>Where the catalogue in use comes from: &quot;In use: &lt;file&gt; (installed by this user)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beside the program</source>
        <extracomment>Where the catalogue in use comes from: &quot;In use: &lt;file&gt; (beside the program)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed: %1</source>
        <extracomment>A label padded with spaces: the value (%1, a folder) starts in column 12, as in the lines below it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:   %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 12.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware:  %1 files offered, each passes the checks an update makes</source>
        <extracomment>A label padded with spaces: the value starts in column 12. %1 is the number of firmware files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window and zuda-link-cli use it from their next start; &quot;zuda-link-cli catalogue restore&quot; goes back to the one before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue cannot be installed: %1. The catalogue in use is unchanged.</source>
        <extracomment>%1 is why the catalogue cannot be copied into place.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue %1 is refused; the catalogue in use is unchanged:</source>
        <extracomment>%1 is the folder or .zip given; a list of the reasons follows, one a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing restored: %1.</source>
        <extracomment>%1 is why nothing can be restored.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored: the catalogue beside the program is in use again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored: %1 is in use again.</source>
        <extracomment>%1 is the catalogue&apos;s folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use:   %1 (%2)</source>
        <extracomment>A label padded with spaces: the value starts in column 11, as in the lines below it. %1 is the catalogue&apos;s file, %2 where it comes from (&quot;installed by this user&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>In place of the catalogue&apos;s version when it does not open.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 11.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore:  goes back to %1</source>
        <extracomment>A label padded with spaces: the value starts in column 11. %1 is the folder &quot;restore&quot; goes back to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installs: %1</source>
        <extracomment>A label padded with spaces: the value starts in column 11. %1 is the folder the installed catalogues are in.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system gives no folder for the user&apos;s data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogueInstaller</name>
    <message>
        <source>is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is no regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a link; a catalogue holds files only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be copied to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is no folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be made in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds more than %1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a folder; Firmware/ holds files only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be put on the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a folder holding %2 and Firmware/ nor a .zip of one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no temporary folder to unpack into: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no new folder can be made in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the catalogue in use cannot be changed in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no catalogue is installed; the one beside the program is in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the catalogue before, %1, is gone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>File:          %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 16, as in the lines below it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:      %1</source>
        <extracomment>A label padded with spaces: the value (%1, records, blocks or card) starts in column 16.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packets:       %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 16.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes:         %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 16.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In place of the firmware&apos;s version mark when the file carries none.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version mark:  %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 16.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer time: at least %1 s at %2 baud</source>
        <extracomment>A label padded with spaces: the value starts in column 16. %1 is seconds, %2 the line&apos;s baud rate.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update would refuse %1 as %2: %3.</source>
        <extracomment>%1 is the file, %2 the protocol (records, blocks or card), %3 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>The log %1 cannot be written: %2</source>
        <extracomment>%1 is the --log file, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zuda-link-cli: %1
Try &quot;zuda-link-cli --help&quot;.</source>
        <extracomment>%1 is what is wrong with the command line.</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: zuda-link-cli ports

Lists every serial port found; the link cable (found by its USB identifiers,
as the window finds it) is marked with &quot;*&quot;. Exits with 3 when no cable is
among them.

</source>
        <extracomment>The help of the command &quot;ports&quot;. Lines of at most 80 columns.</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--device takes esc or card, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--port %1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--count takes a number of devices, 1 or more, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--protocol takes records, blocks or card, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>catalogue install needs the PATH of a folder or a .zip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--catalogue names the folder to show; install and restore take none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>catalogue restore takes no --json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check needs the FILE to check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>identify takes one --port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--device esc or --device card is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fix-mode is an ESC poll; the Program Card has none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--firmware NAME is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--model chooses among ESC models; the Program Card has one list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--all writes behind every cable found; --port names the cables instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--repeat needs the cable: --port PATH, or --all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--count counts the devices of --repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a command is needed: ports, identify, write, doctor, check or catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--version takes --catalogue DIR and nothing else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (ports, identify, write, doctor, check or catalogue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>catalogue needs install, restore or show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>catalogue takes install, restore or show, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no option %2</source>
        <extracomment>%1 is the command, %2 the option it does not take.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <extracomment>%1 is an argument that is no option.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option name, as given.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option name, as given.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceSession</name>
    <message>
        <source>The database is lost, please reinstall the program!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open the database!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoctorCommand</name>
    <message>
        <source>The %1 answers.</source>
        <extracomment>A finding; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ESC answers only in Fix Mode: it runs its boot loader, as after a write that failed once its flash was touched.</source>
        <extracomment>A finding&apos;s cause. &quot;Fix Mode&quot; is the window&apos;s Device &gt; Fix Mode.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Device &gt; Fix Mode in the window (or &quot;write --fix-mode&quot;) and write its firmware again.</source>
        <extracomment>A finding&apos;s fix. &quot;Device &gt; Fix Mode&quot; is the window&apos;s menu item.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable works, but the %1 does not answer its poll.</source>
        <extracomment>A finding&apos;s cause; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the ESC&apos;s lead to the cable and power the ESC (battery connected). An ESC left half-written answers only in Fix Mode: choose Device &gt; Fix Mode (or --fix-mode) and write it again.</source>
        <extracomment>A finding&apos;s fix. &quot;Device &gt; Fix Mode&quot; is the window&apos;s menu item.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the Program Card&apos;s lead to the cable firmly; the card takes its power from the cable.</source>
        <extracomment>A finding&apos;s fix.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable</source>
        <extracomment>A heading over the findings on the link cable.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <extracomment>A heading over the findings on the device behind the cable.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation (%1)</source>
        <extracomment>A heading over the findings on the installation; %1 is the catalogue&apos;s folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fact</name>
    <message>
        <source>port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB ids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>claimed by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user&apos;s groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>udev rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>held by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offered for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM name now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>known before as</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Finding</name>
    <message>
        <source>No USB device with the link cable&apos;s identifiers (10c4:ea60 or 10c8:ea61) is connected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindingText</name>
    <message>
        <source>PROBLEM: %1</source>
        <extracomment>The first line of a finding that stops the program; %1 is what was found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK: %1</source>
        <extracomment>The first line of a finding of what works; %1 is what was found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE: %1</source>
        <extracomment>The first line of a finding worth knowing; %1 is what was found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix: %1</source>
        <extracomment>How to mend a problem; %1 is what to do.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareCheck</name>
    <message>
        <source>%1 (the update says &quot;%2&quot;)</source>
        <extracomment>%1 is why the file is refused, %2 the update&apos;s own message box text.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than any Program Card image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a Program Card image: upper-case hexadecimal records of at most 253 bytes each, 131072 bytes in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the image holds no record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than any ESC firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a colon-record file: every line must be &quot;:&quot; and upper-case digit pairs, at most 255 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block file is a whole number of 24-byte blocks, not empty; this one has %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no protocol writes this device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareOffer</name>
    <message>
        <source>The selected firmware does not match the current device model, are you sure you want to update this firmware?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>The caption of the box that asks before an ESC is written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IdentifyCommand</name>
    <message>
        <source>(unknown)</source>
        <extracomment>In place of a model the device does not tell.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:         %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17, as in the lines below it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:          %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware:       %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware file:  %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware model: %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:       %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files offered:  none (the catalogue lists no model for this ESC)</source>
        <extracomment>A label padded with spaces: the value starts in column 17, as in the lines above.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files offered for %1:</source>
        <extracomment>A heading over the list of firmware files; %1 is the ESC model.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files offered:</source>
        <extracomment>A heading over the list of firmware files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port %1 does not open: %2.</source>
        <extracomment>%1 is the port given with --port, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No link cable found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link cable is plugged in, but its port does not open: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link cable is plugged in, but %1.</source>
        <extracomment>%1 says which port does not open and why (&quot;/dev/ttyUSB0 does not open: permission denied&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No link cable found: not even the echo of the poll comes back on the port (another device with the same USB bridge chip?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No link cable found: not even the echo of the poll comes back on %1 (another device with the same USB bridge chip?).</source>
        <extracomment>%1 is the port.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 answers</source>
        <extracomment>One port&apos;s result in a list; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cable echoes, but no %1 answers</source>
        <extracomment>One port&apos;s result in a list; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no echo: no link cable (another device with the same USB bridge chip?)</source>
        <extracomment>One port&apos;s result in a list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <extracomment>One port&apos;s result in a list; %1 is why the port does not open.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ports carry the link cable&apos;s USB identifiers; the %2 was polled on each:</source>
        <extracomment>%1 is the number of ports (2 or more), %2 &quot;ESC&quot; or &quot;Program Card&quot;; a list of the ports follows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Card</source>
        <extracomment>The device behind the cable, as sentences name it: &quot;the %1 answers&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC</source>
        <extracomment>The device behind the cable (the speed controller), as sentences name it: &quot;the %1 answers&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using %1.</source>
        <extracomment>%1 is the port the device answers on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the link cable ports opens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 answers on more than one port: %2. Choose one with --port.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;, %2 the ports, separated by &quot;, &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link cable is there, but the %1 does not answer.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link cable is there, but the %1 does not answer. (Polled in Fix Mode; try without --fix-mode.)</source>
        <extracomment>%1 is &quot;ESC&quot;. &quot;Fix Mode&quot; is the window&apos;s Device &gt; Fix Mode.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link cable is there, but the %1 does not answer. (An ESC in Fix Mode answers only with --fix-mode.)</source>
        <extracomment>%1 is &quot;ESC&quot;. &quot;Fix Mode&quot; is the window&apos;s Device &gt; Fix Mode.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallationCheck</name>
    <message>
        <source>The catalogue comes from the catalogue you installed: go back to the one before it with &quot;zuda-link-cli catalogue restore&quot;, or install a good one with &quot;zuda-link-cli catalogue install PATH&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file comes from the catalogue you installed: go back to the one before it with &quot;zuda-link-cli catalogue restore&quot;, or install a good one with &quot;zuda-link-cli catalogue install PATH&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall the program, install a catalogue with &quot;zuda-link-cli catalogue install PATH&quot;, or name the folder that holds %1 with --catalogue DIR.</source>
        <extracomment>%1 is the catalogue&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue you installed cannot be used (%1); the one beside the program is used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the catalogue before it with &quot;zuda-link-cli catalogue restore&quot;, or install a good one with &quot;zuda-link-cli catalogue install PATH&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue is missing: the program says &quot;The database is lost, please reinstall the program!&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue does not open: the program says &quot;Failed to open the database!&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue opens; its version is not recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue opens; its version is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 packets, %3 bytes</source>
        <extracomment>%1 is the protocol&apos;s short name (card, records or blocks), kept as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file %1, offered for %2, would be refused: %3.</source>
        <extracomment>%2 is a device or an ESC model, %3 why the file is refused.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall the program to put the right file back at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 firmware files offered pass the checks an update makes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s) in Firmware/ are named by no catalogue entry and are never offered.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkError</name>
    <message>
        <source>no error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cable was disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>system error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainDialogLogic</name>
    <message>
        <source>Select Program Card Firmware</source>
        <extracomment>The prompt in the Program Card&apos;s firmware list until a file is chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select ESC Model</source>
        <extracomment>The prompt in the ESC model list until a model is chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select ESC Firmware</source>
        <extracomment>The prompt in the ESC firmware list until a file is chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a device from the menu</source>
        <extracomment>The status line at the start, until ESC or Program Card is chosen in the Device menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <extracomment>A row label: no device of this row is connected.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None Selected</source>
        <extracomment>The ESC model row&apos;s label while no model is chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window can be closed once the firmware is written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device can be changed in the Device menu once the update has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The caption of the box saying that the catalogue cannot be opened.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Connect to Program Card + ESC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select ESC Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Connect to Program Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select Program Card Firmware</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfferedFirmware</name>
    <message>
        <source>Program Card</source>
        <extracomment>The device, named in words; the ESC&apos;s files are offered for their model&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortRefusal</name>
    <message>
        <source>%1 is in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 may not be opened by this user (permission denied)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not open: %2</source>
        <extracomment>%1 is a port, %2 why: the system&apos;s own words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortsCommand</name>
    <message>
        <source>serial %1</source>
        <extracomment>%1 is the USB device&apos;s serial number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no USB device known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No link cable among them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductCatalogue</name>
    <message>
        <source>it is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program&apos;s key does not open it (or it is no catalogue database)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no table %1 with the columns the program reads</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1/%2 bytes</source>
        <extracomment>Beside the progress bar: %1 bytes sent of %2. Keep it short: the line fits the terminal&apos;s width.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Beside the progress bar: the time the transfer still takes, %1 as minutes:seconds. Keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferGuard</name>
    <message>
        <source>Ending once this write is recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping now would leave the device half-written, and only a new write would mend it: the transfer is finished first, then the program ends. Press Ctrl-C again within 3 s to stop anyway.</source>
        <extracomment>Said at the first Ctrl-C during the transfer; a second within 3 seconds ends the program.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asked to end: the transfer is finished first, since stopping now would leave the device half-written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping: no new write starts; the devices not written are unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping after the transfers under way: stopping them now would leave them half-written, and only a new write would mend them. Press Ctrl-C again within 3 s to stop anyway.</source>
        <extracomment>Said at the first Ctrl-C during the transfers; a second within 3 seconds ends the program.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping after the transfers under way: stopping them now would leave them half-written, and only a new write would mend them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted: nothing was written, the device is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended on request: nothing was written, the device is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <extracomment>Said when Ctrl-C ends the program.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended on request.</source>
        <extracomment>Said when the system (SIGTERM, SIGHUP) ends the program.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped during the transfer: the device is half-written and needs a new write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped during the transfers: the devices being written are half-written and need a new write.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TroubleLine</name>
    <message>
        <source>Hint</source>
        <extracomment>What the hint line below the status line is, for a screen reader.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable&apos;s port is open: the cable works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Fix: %2</source>
        <extracomment>%1 is what is wrong with the cable, %2 what to do about it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable diagnosis</source>
        <extracomment>The caption of the box opened by Help &gt; Cable diagnosis…</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable &amp;diagnosis…</source>
        <extracomment>An item of the Help menu; it opens a box with what was found about the link cable.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TroubleLineLogic</name>
    <message>
        <source>%1. %2</source>
        <extracomment>%1 is why the cable&apos;s port did not open (such as &quot;COM3 is in use by another program&quot;), %2 the sentence that points to Help &gt; Cable diagnosis…</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ESC is half-written: it now answers only in its boot loader. To mend it, choose Device &gt; Fix Mode, then the same write again.</source>
        <extracomment>&quot;Device &gt; Fix Mode&quot; names the window&apos;s menu and its item.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Program Card is half-written: once it is found again, write the same firmware again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable is plugged in, but its port cannot be used: Help &gt; Cable diagnosis… tells why and the fix.</source>
        <extracomment>&quot;Help &gt; Cable diagnosis…&quot; names the window&apos;s menu and its item.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &gt; Cable diagnosis… tells why and the fix.</source>
        <extracomment>&quot;Help &gt; Cable diagnosis…&quot; names the window&apos;s menu and its item.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Program Card Connection Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC Connection Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a Program Card firmware version!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a ESC firmware version!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read File Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Error: Update file format error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open the firmware file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid upgrade file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Error: TX=0xd6, TX Timeover!</source>
        <extracomment>TX=0xd6 is the command byte the device left unanswered; keep it as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Error: TX=0xd7, TX Timeover!</source>
        <extracomment>TX=0xd7 is the command byte the device left unanswered; keep it as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Error: TX=0x39, TX Timeover!</source>
        <extracomment>TX=0x39 is the command byte the device left unanswered; keep it as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Error: TX=0x31, TX Timeover!</source>
        <extracomment>TX=0x31 is the command byte the device left unanswered; keep it as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash erase timeout!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Error: Data transfer error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Error: Data transfer no ack!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Error: transfer bytes number error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Error: The line is too noisy, the firmware written cannot be trusted! Write it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device can no longer be watched: the system could not start a thread. Restart the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Card Firmware Save …. %1%</source>
        <extracomment>Status line while writing; %1 is the percentage written (the % sign follows it).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC Firmware Save …. %1%</source>
        <extracomment>Status line while writing; %1 is the percentage written (the % sign follows it).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Card  Firmware Save complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC Firmware Save complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise on the line: writing the firmware again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateProtocol</name>
    <message>
        <source>the Program Card protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the colon-record protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 24-byte block protocol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Versions</name>
    <message>
        <source>Catalogue: %1 (%2)</source>
        <extracomment>%1 is the catalogue&apos;s file, %2 why it does not open.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The catalogue&apos;s version when it records none.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue: %1, version %2 (installed)</source>
        <extracomment>%1 is the catalogue&apos;s file, %2 its version; &quot;installed&quot;: the user installed it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue: %1, version %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowLook</name>
    <message>
        <source>Program Card firmware update</source>
        <extracomment>A row&apos;s caption, drawn above it in at most 400 px.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Card firmware</source>
        <extracomment>The accessible name of the list of Program Card firmware files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Program Card firmware</source>
        <extracomment>The accessible name of the button that writes the chosen Program Card firmware.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC model selection</source>
        <extracomment>A row&apos;s caption, drawn above it in at most 400 px.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC model</source>
        <extracomment>The accessible name of the list of ESC models.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select ESC model</source>
        <extracomment>The accessible name of the button that takes the model chosen in the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC firmware update</source>
        <extracomment>A row&apos;s caption, drawn above it in at most 400 px.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC firmware</source>
        <extracomment>The accessible name of the list of ESC firmware files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save ESC firmware</source>
        <extracomment>The accessible name of the button that writes the chosen ESC firmware.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowsCableRules</name>
    <message>
        <source>none</source>
        <comment>no driver</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Manager &gt; the cable &gt; Properties &gt; Details &gt; Hardware Ids shows which bridge it is: VID_10C4&amp;PID_EA60 or VID_10C8&amp;PID_EA61</source>
        <extracomment>Device Manager&apos;s menu path, as Windows names it in the user&apos;s language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows lists the cable (%1), but no driver is installed for it (Device Manager: %2), so it has no COM port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows lists the cable (%1), but no driver is installed for it, so it has no COM port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the virtual COM port (VCP) driver of the cable&apos;s USB-to-UART bridge from the website of the chip&apos;s maker, or let Windows Update search for it (%1); then unplug the cable and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows runs the cable (%1) with the driver &quot;%2&quot;, which gives it no COM port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the virtual COM port (VCP) driver of the cable&apos;s USB-to-UART bridge in its place (Device Manager &gt; the cable &gt; Update driver, or the chip maker&apos;s installer; %1); then unplug the cable and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows lists the cable (%1) and a driver is installed for it, but the driver does not work (Device Manager: %2), so it has no COM port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the newest virtual COM port (VCP) driver of the cable&apos;s USB-to-UART bridge from the website of the chip&apos;s maker over the one there (%1); then unplug the cable and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable (%1) is disabled in Device Manager, so it has no COM port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Device Manager, right-click the cable and choose Enable device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows reports a problem with the cable (%1; Device Manager: %2), so it has no COM port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug the cable and plug it in again, into another USB socket if it persists; Device Manager &gt; the cable &gt; Properties says more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable&apos;s port %1 opens at 19200 baud 8N1: the cable works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program holds the cable&apos;s port %1: Windows refuses it to a second program (access denied).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the program that holds it: a terminal program, a tool for another device on the same kind of cable, another copy of this one. Windows does not say which program it is; if none is open, unplug the cable and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows lists the cable as %1, but no port of that name opens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug the cable and plug it in again; if it persists, install the cable&apos;s driver again (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable&apos;s port %1 does not open: %2.</source>
        <extracomment>%2 is why: a short description or the system&apos;s own words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable is %1 now; Windows knew a cable of its kind as %2 before (another USB socket, or another cable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program finds the cable by itself. A script or another program that names %1 must name %2 now (or give the port to zuda-link-cli with --port %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug the cable in, or try another USB socket or lead. Device Manager lists it once Windows sees it (under Ports (COM &amp; LPT), or under Other devices while it has no driver).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Windows knew it before as %1.</source>
        <extracomment>A sentence added to the cause; %1 lists COM names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <comment>no serial port</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows has no driver for the cable: install the driver of its USB-to-UART bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable&apos;s driver &quot;%1&quot; gives it no COM port: install the serial (VCP) driver of its USB-to-UART bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable&apos;s driver does not work (%1): install its USB-to-UART bridge&apos;s driver again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cable is disabled: enable it in Device Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows reports a problem with the cable (%1): plug it in again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device is not configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device cannot start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drivers must be installed again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device is disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drivers for this device are not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows cannot load the drivers required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows cannot start the driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the driver may be damaged or missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows stopped the device after it reported problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows cannot verify the driver&apos;s digital signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code %1</source>
        <extracomment>Device Manager&apos;s problem code, as Device Manager words it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WriteCommand</name>
    <message>
        <source>y</source>
        <extracomment>The letter for yes in the [y/N] prompt, as the user types it; &quot;y&quot; is always taken as well.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The word for yes the user may type at the [y/N] prompt; &quot;yes&quot; is always taken as well.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Yes (--yes).</source>
        <extracomment>%1 is the question; the answer given for the user by --yes follows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: with several devices nothing is asked; give --yes to answer yes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: standard input is no terminal to answer on; give --yes to answer yes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 [y/N] </source>
        <extracomment>%1 is the question; the user types the answer after the trailing space. &quot;y&quot; stands for yes, &quot;N&quot; for no, the default; a translated letter for yes is given by the text &quot;y&quot; of this context.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue lists no ESC model &quot;%1&quot;; its models: %2.</source>
        <extracomment>%1 is the model given with --model, %2 the catalogue&apos;s ESC models, separated by &quot;, &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue lists no model for this ESC: name one with --model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In place of the list of firmware files when the catalogue offers none.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue offers no firmware &quot;%1&quot; for the Program Card; it offers: %2.</source>
        <extracomment>%1 is the firmware given with --firmware, %2 the files offered, separated by &quot;, &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue offers no firmware &quot;%1&quot; for %2; it offers: %3.</source>
        <extracomment>%1 is the firmware given with --firmware, %2 the ESC model, %3 the files offered, separated by &quot;, &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1 into the %2 by %3.</source>
        <extracomment>%1 is the firmware file, %2 &quot;ESC&quot; or &quot;Program Card&quot;, %3 the protocol&apos;s description.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written: %1</source>
        <extracomment>%1 is the firmware file written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is half-written: write it again before using it.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It now answers only in its boot loader: write it again with --fix-mode (in the window: Device &gt; Fix Mode, then the same write).</source>
        <extracomment>&quot;Device &gt; Fix Mode&quot; is the window&apos;s menu item.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was written; the %1 is unchanged.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 did not answer after the write.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running: %1</source>
        <extracomment>%1 is the firmware the device runs after the write.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running: %1 (%2)</source>
        <extracomment>%1 is the firmware the device runs after the write, %2 the catalogue&apos;s file of it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not add this write to the log %1: %2.</source>
        <extracomment>%1 is the --log file, %2 what went wrong.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WriteManyCommand</name>
    <message>
        <source>Devices: %1 written, %2 refused, %3 failed, %4 not answering.</source>
        <extracomment>The run&apos;s summary: how many devices were written, refused, failed (half-written) and did not answer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Ports without a link cable, left alone: %2.</source>
        <extracomment>%1 is the summary of the devices (&quot;Devices: 2 written, ...&quot;), %2 how many ports with the cable&apos;s USB identifiers had no link cable behind them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written: %1</source>
        <extracomment>A cable&apos;s row on the board: the device was written; %1 is what it runs now.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>A cable&apos;s row on the board: the write failed after the flash was touched; %1 is the device as found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not-answering: %1</source>
        <extracomment>A cable&apos;s row on the board: the device did not answer; %1 is the device as found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused: %1</source>
        <extracomment>A cable&apos;s row on the board: the write was refused before anything was sent; %1 is the device as found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not add this device to the log %1: %2.</source>
        <extracomment>%1 is the --log file, %2 what went wrong.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>looking for the %1</source>
        <extracomment>A cable&apos;s row on the board; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for the next %1 (%2 written)</source>
        <extracomment>A cable&apos;s row on the board; %1 is &quot;ESC&quot; or &quot;Program Card&quot;, %2 how many were written on this cable.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left alone: not even the echo of the poll comes back, so this is no link cable (another device with the same USB bridge chip?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <extracomment>%1 says which port does not open and why (&quot;/dev/ttyUSB0 does not open: permission denied&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written: the port %1 is gone.</source>
        <extracomment>%1 is the cable&apos;s port.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link cable is there, but the %1 does not answer.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a model the catalogue does not list</source>
        <extracomment>Stands for the model in &quot;%1, running %2&quot; when the catalogue does not know it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, running %2</source>
        <extracomment>The device found: %1 is its model, %2 the firmware it runs. Shown in &quot;Found %1.&quot; and on the board.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1.</source>
        <extracomment>%1 is the device found: &quot;&lt;model&gt;, running &lt;firmware&gt;&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>identified</source>
        <extracomment>A cable&apos;s row on the board: the device is identified and its write begins.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done with this %1: unplug it and plug in the next.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unplug this %1 (%2 written)</source>
        <extracomment>A cable&apos;s row on the board; %1 is &quot;ESC&quot; or &quot;Program Card&quot;, %2 how many were written on this cable.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No link cable found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1 behind %2 cable: %3.</source>
        <extracomment>%1 is the firmware file, %2 the number of cables (1), %3 the cable&apos;s port.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1 behind %2 cables: %3.</source>
        <extracomment>%1 is the firmware file, %2 the number of cables (2 or more), %3 their ports, separated by &quot;, &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped on request.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>an entry has no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name %1 holds a backslash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name %1 is absolute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name %1 names a drive or a stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name %1 holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name %1 leaves the folder (&quot;..&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name %1 is no plain path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its table of contents is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is stored as zip64, which this program does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive spans several disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder holding data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is packed by method %2, which this program does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is stored with two different sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its header is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reaches past the end of the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not unpack to the %2 bytes it declares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged (its checksum differs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no zip archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a zip64 archive, which this program does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 spans several disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2 entries, more than %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its table of contents is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in the archive twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder of %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
