<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppendOnlyFile</name>
    <message>
        <source>%1; the part of the line written could not be removed (%2)</source>
        <extracomment>%1 is what went wrong with the log&apos;s line, %2 the system&apos;s reason.</extracomment>
        <translation>%1；已写入的部分行无法删除（%2）</translation>
    </message>
    <message>
        <source>%1; the log is cut back to its last whole line</source>
        <extracomment>%1 is what went wrong with the log&apos;s line.</extracomment>
        <translation>%1；日志已截回到最后一个完整行</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes were written</source>
        <translation>%2 字节中只写入了 %1 字节</translation>
    </message>
    <message>
        <source>the log is not open</source>
        <translation>日志未打开</translation>
    </message>
    <message>
        <source>it could not be saved to the disk (%1)</source>
        <translation>无法保存到磁盘（%1）</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>SAVE</source>
        <extracomment>Drawn on the button that writes the chosen firmware: one bold word in a button 93 x 33 px.</extracomment>
        <translation>写入</translation>
    </message>
    <message>
        <source>SELECT</source>
        <extracomment>Drawn on the button that takes the chosen ESC model: one bold word in a button 93 x 33 px.</extracomment>
        <translation>选择</translation>
    </message>
    <message>
        <source>Software version</source>
        <extracomment>Drawn to the left of the box with the program&apos;s version number, right-aligned in at most 180 px.</extracomment>
        <translation>软件版本</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s caption; %1 is the program&apos;s name.</extracomment>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>%1，版本 1.0</source>
        <extracomment>The About box&apos;s first line, &quot;&lt;program name&gt;, version 1.0&quot;, written in Chinese in the source (a full-width comma, then &quot;version&quot;); %1 is the program&apos;s name.</extracomment>
        <translation>%1，版本 1.0</translation>
    </message>
    <message>
        <source>Writes firmware into the ESC and its Program Card.</source>
        <translation>将固件写入电调及其编程卡。</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>程序图标</translation>
    </message>
    <message>
        <source>Database :</source>
        <extracomment>The caption to the left of the product catalogue&apos;s version.</extracomment>
        <translation>数据库：</translation>
    </message>
    <message>
        <source>Database version</source>
        <translation>数据库版本</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s only button, which closes it.</extracomment>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CZelvonarRirovaTARVOUSBLinkDlg</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The menu bar&apos;s File menu.</extracomment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: closes the window.</extracomment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <extracomment>The menu bar&apos;s Device menu: which device is written (ESC or Program Card), and Fix Mode.</extracomment>
        <translation>设备(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;ESC</source>
        <extracomment>Device menu: the ESC (the car&apos;s speed controller) is the device to write.</extracomment>
        <translation>电调(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Program Card</source>
        <extracomment>Device menu: the Program Card is the device to write.</extracomment>
        <translation>编程卡(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Fix Mode</source>
        <extracomment>Device menu, a check mark: the ESC is written through its boot loader (to mend a half-written ESC).</extracomment>
        <translation>修复模式(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu bar&apos;s Help menu.</extracomment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: opens the About box.</extracomment>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Software version</source>
        <extracomment>What the box with the program&apos;s version number is, for a screen reader.</extracomment>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <extracomment>A row label: no device of this row is connected.</extracomment>
        <translation>未连接</translation>
    </message>
    <message>
        <source>None Selected</source>
        <extracomment>The ESC model row&apos;s label while no model is chosen.</extracomment>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Status Message</source>
        <extracomment>The status line&apos;s text until the window&apos;s start has set its first prompt.</extracomment>
        <translation>状态信息</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What the status line is, for a screen reader.</extracomment>
        <translation>状态</translation>
    </message>
    <message>
        <source>关于 %1(&amp;A)...</source>
        <extracomment>The About item of the window&apos;s system menu (Windows), written in Chinese in the source: &quot;About &lt;program name&gt;&quot;; %1 is the program&apos;s name, (&amp;A) its shortcut.</extracomment>
        <translation>关于 %1(&amp;A)...</translation>
    </message>
    <message>
        <source>Stopped during the transfer: the device is half-written and needs a new write.</source>
        <translation>传输中途被停止：设备写入不完整，需要重新写入。</translation>
    </message>
    <message>
        <source>The firmware is being written: the window closes once it is. Press Ctrl-C again within 3 s to stop anyway, leaving the device half-written.</source>
        <translation>正在写入固件：写入完成后窗口将关闭。如仍要停止，请在 3 秒内再次按 Ctrl-C，设备将处于写入不完整状态。</translation>
    </message>
    <message>
        <source>active</source>
        <extracomment>A row&apos;s indicator, for a screen reader: its device (or model) is there and chosen.</extracomment>
        <translation>活动</translation>
    </message>
    <message>
        <source>inactive</source>
        <extracomment>A row&apos;s indicator, for a screen reader: its device (or model) is not there or not chosen.</extracomment>
        <translation>非活动</translation>
    </message>
</context>
<context>
    <name>CableDiagnosis</name>
    <message>
        <source>pid %1: %2 (holds a lock on it)</source>
        <extracomment>%1 is a process id, %2 the program&apos;s command.</extracomment>
        <translation>pid %1: %2（持有其锁）</translation>
    </message>
    <message>
        <source>pid %1: %2</source>
        <translation>pid %1: %2</translation>
    </message>
    <message>
        <source>Plug the cable in, or try another USB socket or lead. &quot;lsusb&quot; lists it once the computer sees it.</source>
        <translation>请插入连接线，或换用其他 USB 插口或线缆。计算机识别到连接线后，&quot;lsusb&quot; 会列出它。</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no serial port</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>no driver</source>
        <translation>无驱动程序</translation>
    </message>
    <message>
        <source>driver %1</source>
        <translation>驱动程序 %1</translation>
    </message>
    <message>
        <source>The cable&apos;s USB device is there, but no serial driver is bound to it, so no serial port exists for it.</source>
        <translation>连接线的 USB 设备已存在，但没有绑定串行驱动程序，因此它没有串行端口。</translation>
    </message>
    <message>
        <source>Load the bridge&apos;s kernel driver: &quot;sudo modprobe %1&quot;, then unplug the cable and plug it in again.</source>
        <translation>请加载桥接芯片的内核驱动程序：&quot;sudo modprobe %1&quot;，然后拔下连接线再重新插上。</translation>
    </message>
    <message>
        <source>The cable&apos;s USB device is there, but the driver &quot;%1&quot; holds its interface instead of a serial driver, so no serial port exists for it. The braille-display service (%2) takes this USB-serial bridge for a braille display on some distributions.</source>
        <translation>连接线的 USB 设备已存在，但占用其接口的是驱动程序 &quot;%1&quot; 而不是串行驱动程序，因此它没有串行端口。在某些发行版上，盲文显示器服务（%2）会把这种 USB 转串口桥接芯片当作盲文显示器。</translation>
    </message>
    <message>
        <source>Unless a braille display is used here, remove the service (&quot;sudo apt remove %1&quot;) or stop it taking the cable (&quot;sudo systemctl mask %1-udev.service %1.service&quot;); then load &quot;sudo modprobe %2&quot; and plug the cable in again.</source>
        <translation>如果本机不使用盲文显示器，请卸载该服务（&quot;sudo apt remove %1&quot;），或禁止它占用连接线（&quot;sudo systemctl mask %1-udev.service %1.service&quot;）；然后执行 &quot;sudo modprobe %2&quot;，并重新插上连接线。</translation>
    </message>
    <message>
        <source>The cable&apos;s USB device is there, but the driver &quot;%1&quot; holds its interface instead of a serial driver, so no serial port exists for it.</source>
        <translation>连接线的 USB 设备已存在，但占用其接口的是驱动程序 &quot;%1&quot; 而不是串行驱动程序，因此它没有串行端口。</translation>
    </message>
    <message>
        <source>Stop or reconfigure the program that claimed the cable, load the bridge&apos;s driver (&quot;sudo modprobe %1&quot;) and plug the cable in again.</source>
        <translation>请停止或重新配置占用连接线的程序，加载桥接芯片的驱动程序（&quot;sudo modprobe %1&quot;），然后重新插上连接线。</translation>
    </message>
    <message>
        <source>This user may not open the cable&apos;s port %1 (owner %2, group %3, mode %4).</source>
        <translation>当前用户无权打开连接线的端口 %1（所有者 %2，组 %3，权限 %4）。</translation>
    </message>
    <message>
        <source>Install the program&apos;s udev rule (the package puts it in /usr/lib/udev/rules.d/%1; by hand: &quot;sudo cp %1 /etc/udev/rules.d/ &amp;&amp; sudo udevadm control --reload &amp;&amp; sudo udevadm trigger&quot;), then unplug the cable and plug it in again. Do not join the port&apos;s group %2: it gives far more than this port.</source>
        <translation>请安装本程序的 udev 规则（软件包会将其放在 /usr/lib/udev/rules.d/%1；手动安装：&quot;sudo cp %1 /etc/udev/rules.d/ &amp;&amp; sudo udevadm control --reload &amp;&amp; sudo udevadm trigger&quot;），然后拔下连接线再重新插上。不要加入该端口所属的组 %2：该组授予的权限远不止这个端口。</translation>
    </message>
    <message>
        <source>The udev rule is installed (%1) but has not given this user the port: unplug the cable and plug it in again, and log in at the seat rather than remotely. Do not join the port&apos;s group %2: it gives far more than this port.</source>
        <translation>udev 规则已安装（%1），但未能让当前用户使用该端口：请拔下连接线再重新插上，并在本机登录而不是远程登录。不要加入该端口所属的组 %2：该组授予的权限远不止这个端口。</translation>
    </message>
    <message>
        <source>Install the program&apos;s udev rule (the package puts it in /usr/lib/udev/rules.d/%1; by hand: &quot;sudo cp %1 /etc/udev/rules.d/ &amp;&amp; sudo udevadm control --reload &amp;&amp; sudo udevadm trigger&quot;), or join the port&apos;s group: &quot;sudo usermod -aG %2 $USER&quot;. Then log out and in again.</source>
        <translation>请安装本程序的 udev 规则（软件包会将其放在 /usr/lib/udev/rules.d/%1；手动安装：&quot;sudo cp %1 /etc/udev/rules.d/ &amp;&amp; sudo udevadm control --reload &amp;&amp; sudo udevadm trigger&quot;），或加入该端口所属的组：&quot;sudo usermod -aG %2 $USER&quot;。然后注销并重新登录。</translation>
    </message>
    <message>
        <source>The udev rule is installed (%1) but has not given this user the port: unplug the cable and plug it in again, and log in at the seat rather than remotely; or join the port&apos;s group: &quot;sudo usermod -aG %2 $USER&quot;, then log out and in again.</source>
        <translation>udev 规则已安装（%1），但未能让当前用户使用该端口：请拔下连接线再重新插上，并在本机登录而不是远程登录；或加入该端口所属的组：&quot;sudo usermod -aG %2 $USER&quot;，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Another program holds the cable&apos;s port %1.</source>
        <translation>另一个程序占用着连接线的端口 %1。</translation>
    </message>
    <message>
        <source>Another program holds the cable&apos;s port %1. The modem-probing service (%2) is probing it as a modem.</source>
        <translation>另一个程序占用着连接线的端口 %1。调制解调器探测服务（%2）正在把它当作调制解调器进行探测。</translation>
    </message>
    <message>
        <source>Install the program&apos;s udev rule (%1), which tells %2 to leave the cable alone, and plug the cable in again; or stop the service: &quot;sudo systemctl stop %2&quot;.</source>
        <translation>请安装本程序的 udev 规则（%1），它会让 %2 不再干扰连接线，然后重新插上连接线；或停止该服务：&quot;sudo systemctl stop %2&quot;。</translation>
    </message>
    <message>
        <source>Close the program that holds it (a terminal program, another copy of this one), or end it: &quot;kill %1&quot;.</source>
        <translation>请关闭占用它的程序（终端程序、本程序的另一个实例），或结束该进程：&quot;kill %1&quot;。</translation>
    </message>
    <message>
        <source>Close the program that holds it (a terminal program, another copy of this one); a program of another user is listed only when run as root.</source>
        <translation>请关闭占用它的程序（终端程序、本程序的另一个实例）；其他用户的程序只有在以 root 身份运行时才会列出。</translation>
    </message>
    <message>
        <source>The cable&apos;s port %1 does not open: %2.</source>
        <extracomment>%2 is why: a short description or the system&apos;s own words.</extracomment>
        <translation>连接线的端口 %1 无法打开：%2。</translation>
    </message>
    <message>
        <source>The port&apos;s device node is missing: unplug the cable and plug it in again; if it stays missing, the device manager (udev) is not running.</source>
        <translation>该端口的设备节点不存在：请拔下连接线再重新插上；如果仍然不存在，说明设备管理器（udev）没有运行。</translation>
    </message>
    <message>
        <source>Unplug the cable and plug it in again; if it persists, look at &quot;sudo dmesg&quot; for the bridge&apos;s messages.</source>
        <translation>请拔下连接线再重新插上；如果问题依旧，请查看 &quot;sudo dmesg&quot; 中桥接芯片的消息。</translation>
    </message>
    <message>
        <source>The cable&apos;s port %1 opens at 19200 baud 8N1: the cable works.</source>
        <translation>连接线的端口 %1 能以 19200 波特 8N1 打开：连接线工作正常。</translation>
    </message>
    <message>
        <source>The cable cannot be inspected on this system.</source>
        <translation>无法在此系统上检查连接线。</translation>
    </message>
</context>
<context>
    <name>CatalogueCheck</name>
    <message>
        <source>the catalogue&apos;s FileName is an absolute name</source>
        <translation>产品目录的 FileName 是绝对路径</translation>
    </message>
    <message>
        <source>the catalogue&apos;s FileName leaves the catalogue&apos;s folder (&quot;..&quot;)</source>
        <translation>产品目录的 FileName 超出了产品目录所在的文件夹（&quot;..&quot;）</translation>
    </message>
    <message>
        <source>the catalogue&apos;s FileName holds a path separator; Firmware/ holds files only</source>
        <translation>产品目录的 FileName 含有路径分隔符；Firmware/ 中只能有文件</translation>
    </message>
    <message>
        <source>the catalogue&apos;s FileName is no plain file name</source>
        <translation>产品目录的 FileName 不是普通的文件名</translation>
    </message>
    <message>
        <source>the catalogue&apos;s FileName holds a control character</source>
        <translation>产品目录的 FileName 含有控制字符</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>does not open</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>offered for %1, is missing from Firmware/</source>
        <extracomment>%1 is a device or an ESC model; the sentence&apos;s subject is the file named before it.</extracomment>
        <translation>适用于 %1，但 Firmware/ 中没有该文件</translation>
    </message>
    <message>
        <source>offered for %1, would be refused by an update: %2</source>
        <extracomment>%1 is a device or an ESC model, %2 why the file is refused.</extracomment>
        <translation>适用于 %1，但会被更新拒绝：%2</translation>
    </message>
</context>
<context>
    <name>CatalogueChoice</name>
    <message>
        <source>The installed catalogue %1 cannot be used (%2); the one beside the program is used instead. &quot;zuda-link-cli catalogue restore&quot; goes back to the one before it.</source>
        <extracomment>%1 is the installed catalogue&apos;s folder, %2 why it cannot be used.</extracomment>
        <translation>已安装的产品目录 %1 无法使用（%2）；改用程序旁边的产品目录。&quot;zuda-link-cli catalogue restore&quot; 可恢复到之前的产品目录。</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>%1 does not open</source>
        <translation>%1 无法打开</translation>
    </message>
</context>
<context>
    <name>CatalogueCommand</name>
    <message>
        <source>named with --catalogue</source>
        <extracomment>Where the catalogue in use comes from: &quot;In use: &lt;file&gt; (named with --catalogue)&quot;.</extracomment>
        <translation>由 --catalogue 指定</translation>
    </message>
    <message>
        <source>installed by this user</source>
        <extracomment>Where the catalogue in use comes from: &quot;In use: &lt;file&gt; (installed by this user)&quot;.</extracomment>
        <translation>由此用户安装</translation>
    </message>
    <message>
        <source>beside the program</source>
        <extracomment>Where the catalogue in use comes from: &quot;In use: &lt;file&gt; (beside the program)&quot;.</extracomment>
        <translation>位于程序旁边</translation>
    </message>
    <message>
        <source>Installed: %1</source>
        <extracomment>A label padded with spaces: the value (%1, a folder) starts in column 12, as in the lines below it.</extracomment>
        <translation>安装位置： %1</translation>
    </message>
    <message>
        <source>Version:   %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 12.</extracomment>
        <translation>版本：     %1</translation>
    </message>
    <message>
        <source>Firmware:  %1 files offered, each passes the checks an update makes</source>
        <extracomment>A label padded with spaces: the value starts in column 12. %1 is the number of firmware files.</extracomment>
        <translation>固件：     %1 个文件可用，每个都通过了更新时的检查</translation>
    </message>
    <message>
        <source>The window and zuda-link-cli use it from their next start; &quot;zuda-link-cli catalogue restore&quot; goes back to the one before.</source>
        <translation>窗口和 zuda-link-cli 从下次启动起使用它；&quot;zuda-link-cli catalogue restore&quot; 可回到之前的产品目录。</translation>
    </message>
    <message>
        <source>The catalogue cannot be installed: %1. The catalogue in use is unchanged.</source>
        <extracomment>%1 is why the catalogue cannot be copied into place.</extracomment>
        <translation>无法安装产品目录：%1。正在使用的产品目录未改变。</translation>
    </message>
    <message>
        <source>The catalogue %1 is refused; the catalogue in use is unchanged:</source>
        <extracomment>%1 is the folder or .zip given; a list of the reasons follows, one a line.</extracomment>
        <translation>产品目录 %1 被拒绝；正在使用的产品目录未改变：</translation>
    </message>
    <message>
        <source>Nothing restored: %1.</source>
        <extracomment>%1 is why nothing can be restored.</extracomment>
        <translation>未恢复任何内容：%1。</translation>
    </message>
    <message>
        <source>Restored: the catalogue beside the program is in use again.</source>
        <translation>已恢复：重新使用程序旁边的产品目录。</translation>
    </message>
    <message>
        <source>Restored: %1 is in use again.</source>
        <extracomment>%1 is the catalogue&apos;s folder.</extracomment>
        <translation>已恢复：重新使用 %1。</translation>
    </message>
    <message>
        <source>In use:   %1 (%2)</source>
        <extracomment>A label padded with spaces: the value starts in column 11, as in the lines below it. %1 is the catalogue&apos;s file, %2 where it comes from (&quot;installed by this user&quot;).</extracomment>
        <translation>使用中：  %1（%2）</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>In place of the catalogue&apos;s version when it does not open.</extracomment>
        <translation>未知</translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 11.</extracomment>
        <translation>版本：    %1</translation>
    </message>
    <message>
        <source>Restore:  goes back to %1</source>
        <extracomment>A label padded with spaces: the value starts in column 11. %1 is the folder &quot;restore&quot; goes back to.</extracomment>
        <translation>恢复：    回到 %1</translation>
    </message>
    <message>
        <source>Installs: %1</source>
        <extracomment>A label padded with spaces: the value starts in column 11. %1 is the folder the installed catalogues are in.</extracomment>
        <translation>安装于：  %1</translation>
    </message>
    <message>
        <source>This system gives no folder for the user&apos;s data.</source>
        <translation>此系统未提供存放用户数据的文件夹。</translation>
    </message>
</context>
<context>
    <name>CatalogueInstaller</name>
    <message>
        <source>is missing</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>is no regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>is larger than %1 MiB</source>
        <translation>大于 %1 MiB</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>is a link; a catalogue holds files only</source>
        <translation>是链接；产品目录中只能有文件</translation>
    </message>
    <message>
        <source>cannot be copied to %1</source>
        <translation>无法复制到 %1</translation>
    </message>
    <message>
        <source>is no folder</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>cannot be made in %1</source>
        <translation>无法在 %1 中创建</translation>
    </message>
    <message>
        <source>holds more than %1 entries</source>
        <translation>含有超过 %1 个条目</translation>
    </message>
    <message>
        <source>is a folder; Firmware/ holds files only</source>
        <translation>是文件夹；Firmware/ 中只能有文件</translation>
    </message>
    <message>
        <source>cannot be put on the disk</source>
        <translation>无法写入磁盘</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>%1 is neither a folder holding %2 and Firmware/ nor a .zip of one</source>
        <translation>%1 既不是包含 %2 和 Firmware/ 的文件夹，也不是这种文件夹的 .zip 压缩包</translation>
    </message>
    <message>
        <source>no temporary folder to unpack into: %1</source>
        <translation>没有可用于解压的临时文件夹：%1</translation>
    </message>
    <message>
        <source>no new folder can be made in %1</source>
        <translation>无法在 %1 中创建新文件夹</translation>
    </message>
    <message>
        <source>the catalogue in use cannot be changed in %1</source>
        <translation>无法在 %1 中更换正在使用的产品目录</translation>
    </message>
    <message>
        <source>no catalogue is installed; the one beside the program is in use</source>
        <translation>未安装产品目录；正在使用程序旁边的产品目录</translation>
    </message>
    <message>
        <source>the catalogue before, %1, is gone</source>
        <translation>之前的产品目录 %1 已不存在</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>File:          %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 16, as in the lines below it.</extracomment>
        <translation>文件：         %1</translation>
    </message>
    <message>
        <source>Protocol:      %1</source>
        <extracomment>A label padded with spaces: the value (%1, records, blocks or card) starts in column 16.</extracomment>
        <translation>协议：         %1</translation>
    </message>
    <message>
        <source>Packets:       %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 16.</extracomment>
        <translation>数据包：       %1</translation>
    </message>
    <message>
        <source>Bytes:         %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 16.</extracomment>
        <translation>字节数：       %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In place of the firmware&apos;s version mark when the file carries none.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Version mark:  %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 16.</extracomment>
        <translation>版本标记：     %1</translation>
    </message>
    <message>
        <source>Transfer time: at least %1 s at %2 baud</source>
        <extracomment>A label padded with spaces: the value starts in column 16. %1 is seconds, %2 the line&apos;s baud rate.</extracomment>
        <translation>传输时间：     在 %2 波特下至少 %1 秒</translation>
    </message>
    <message>
        <source>An update would refuse %1 as %2: %3.</source>
        <extracomment>%1 is the file, %2 the protocol (records, blocks or card), %3 the reason.</extracomment>
        <translation>更新会拒绝以 %2 协议处理 %1：%3。</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>The log %1 cannot be written: %2</source>
        <extracomment>%1 is the --log file, %2 the system&apos;s reason.</extracomment>
        <translation>无法写入日志 %1：%2</translation>
    </message>
    <message>
        <source>zuda-link-cli: %1
Try &quot;zuda-link-cli --help&quot;.</source>
        <extracomment>%1 is what is wrong with the command line.</extracomment>
        <translation>zuda-link-cli: %1
请尝试 &quot;zuda-link-cli --help&quot;。</translation>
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
        <translation>退出状态：
  0    已写入且设备重新应答、已识别、(ports) 找到了连接线、
       (doctor) 未发现问题，或 (check) 文件会被接受
  1    产品目录缺失或无法读取；(write) 某台设备的记录行无法追加到 --log
       文件；(doctor) 它提供的某个固件文件缺失或会被拒绝
  2    用法错误：命令行有误，产品目录没有为该设备提供所给的型号或固件，
       或设备在多个端口上应答，必须用 --port 选择
  3    未找到连接线，或所给的端口无法打开
  4    设备无应答；其闪存未被改动
  5    发送任何数据之前即被拒绝：固件文件有问题，或型号不符的询问未以
       “是”回答；(check) 文件会被拒绝
  6    设备闪存被改动之后失败：请重新写入
  129  其终端已关闭 (SIGHUP)：未在写入闪存时立即结束，否则在写入完成
       并记录之后结束
  130  Ctrl-C：未在写入闪存时立即结束，否则在写入完成并记录之后结束
  143  被要求结束 (SIGTERM)：未在写入闪存时立即结束，否则在写入完成
       并记录之后结束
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
        <translation>用法：zuda-link-cli &lt;command&gt; [options]

通过 USB 连接线将固件写入遥控车的电调或编程卡，可在终端或脚本中使用。

命令：
  ports      列出串行端口，并标出连接线
  identify   识别所连接的设备，并列出可用的固件
  write      将产品目录中的固件文件写入设备
  doctor     说明连接线或安装为何无法使用，以及修复方法
  check      像更新时那样检查一个固件文件，无需连接线
  catalogue  为此用户安装产品目录、回到之前的产品目录，
             或显示正在使用的产品目录

zuda-link-cli &lt;command&gt; --help 显示某个命令的选项。
zuda-link-cli --version [--catalogue DIR] 显示程序、其所用库及产品目录的
版本。
消息输出到标准错误，结果输出到标准输出。

</translation>
    </message>
    <message>
        <source>Usage: zuda-link-cli ports

Lists every serial port found; the link cable (found by its USB identifiers,
as the window finds it) is marked with &quot;*&quot;. Exits with 3 when no cable is
among them.

</source>
        <extracomment>The help of the command &quot;ports&quot;. Lines of at most 80 columns.</extracomment>
        <translation>用法：zuda-link-cli ports

列出找到的每个串行端口；连接线（与窗口一样按其 USB 标识识别）以 &quot;*&quot; 标出。
其中没有连接线时，退出状态为 3。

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
        <translation>用法：zuda-link-cli identify --device esc|card [--fix-mode] [--port PATH]
                             [--catalogue DIR] [--json]

找到连接线，轮询设备并在产品目录中识别它：打印其型号、它运行的固件（产品目录
不认识该固件时显示 &quot;Unknown Version&quot;）以及为它提供的固件文件，正在运行的那个
以 &quot;*&quot; 标出。若有多个端口带有连接线的 USB 标识，则在每个端口上轮询设备，并
使用设备有应答的那个端口。

  --device esc|card  连接线后面的设备
  --fix-mode         像“设备 &gt; 修复模式”那样轮询电调
  --port PATH        将此串行端口用作连接线
  --catalogue DIR    ProductData.db 和 Firmware/ 所在的文件夹（默认：用
                     &quot;catalogue install&quot; 安装的那个，否则为程序自己的文件夹）
  --json             打印一个 JSON 对象，而不是文本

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
        <translation>用法：zuda-link-cli write --device esc|card --firmware NAME [--model NAME]
                          [--fix-mode] [--port PATH]... [--all] [--repeat]
                          [--count N] [--log FILE] [--catalogue DIR] [--yes]

先识别设备，再通过其型号所用的协议写入 Firmware/NAME（电调为 .zvc，编程卡为
.xup）。在触及设备之前，会先完成对文件的每一项检查。若发现设备的两个型号不
一致，则在写入电调之前先询问。写入之后等待设备应答，并打印它现在运行的固件。

  --device esc|card  连接线后面的设备
  --firmware NAME    产品目录为该设备提供的文件名，与 &quot;identify&quot; 列出的一样
  --model NAME       从此电调型号的文件中选择，代替识别出的型号
  --fix-mode         像“设备 &gt; 修复模式”那样轮询电调
  --port PATH        将此串行端口用作连接线；多次给出时，同时写入所有这些
                     端口后面的设备
  --all              同时写入找到的每条连接线后面的设备
  --repeat           与 --port 或 --all 一起使用：每台设备写入后，等待它被
                     拔下、下一台插到同一条连接线上，并同样写入，直到 Ctrl-C
  --count N          与 --repeat 一起使用：共写入 N 台设备后停止
  --log FILE         每台设备一完成，就追加一行 JSON：
                     time, port, usbSerial, device, model, before, written,
                     after, seconds, outcome, exit, program, catalogue,
                     sha256
  --catalogue DIR    ProductData.db 和 Firmware/ 所在的文件夹（默认：与
                     identify 相同）
  --yes              对型号不符的询问回答“是”；没有此选项时，若标准输入不是
                     终端，则拒绝该询问（写入多台设备时总是如此）

Ctrl-C、SIGTERM 和 SIGHUP 在未写入闪存时立即结束程序；在传输期间，则先完成
写入、报告结果、重新识别并记录日志，之后若写入失败，退出状态为 6，否则为该
信号的状态。在传输期间 3 秒内再次按 Ctrl-C 会立即结束，使设备写入不完整。
写入多台设备时，Ctrl-C 不再开始新的写入，让进行中的传输完成（3 秒内再次按
Ctrl-C 会停止它们，使其写入不完整），打印汇总后退出；此时的退出状态为所有
设备中最紧急的那个（依次为 6、信号的状态、4、5、2、3、1；只有每台设备都已
写入时才为 0）。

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
        <translation>用法：zuda-link-cli doctor [--device esc|card] [--catalogue DIR] [--json]

检查本机和连接线，并打印每项发现及其原因和修复方法：连接线的 USB 设备缺失、
没有串行驱动程序与之绑定、此用户无权打开的端口、被其他程序占用的端口，或是
工作正常的连接线。给出 --device 时，还会像窗口那样轮询设备。之后打开产品目录，
像更新在触及设备之前那样，检查窗口可提供的每个固件文件；Firmware/ 中没有任何
条目引用的文件会列为未使用。

  --device esc|card  同时轮询连接线后面的此设备
  --catalogue DIR    ProductData.db 和 Firmware/ 所在的文件夹（默认：用
                     &quot;catalogue install&quot; 安装的那个，否则为程序自己的文件夹）
  --json             以一个 JSON 对象打印各项发现

连接线缺失或其端口无法使用时，退出状态为 3；设备无应答时为 4；安装损坏时为
1；否则为 0。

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
        <translation>用法：zuda-link-cli catalogue install PATH [--json]
      zuda-link-cli catalogue restore
      zuda-link-cli catalogue show [--catalogue DIR] [--json]

install  为此用户安装产品目录：PATH 是包含 ProductData.db 和 Firmware/ 的
         文件夹，或这样一个文件夹的 .zip。先检查整个产品目录：数据库能用程序
         的密钥打开，并含有程序读取的表；其中没有任何文件名离开其所在文件夹
         （&quot;..&quot;、路径分隔符、绝对路径、链接都会被拒绝，并给出其名称）；窗口
         可提供的每个固件文件都存在，并通过更新时的检查（与 &quot;check&quot; 一样）。
         只有这样才会将其复制到用户的数据文件夹中，要么完整复制，要么完全不
         复制，并由窗口和本程序从下次启动起使用。在此之前使用的产品目录会
         保留，供 &quot;restore&quot; 使用。
restore  回到上次安装之前使用的产品目录（若之前没有安装，则为程序旁边的那
         个）；被替换下来的那个会保留，因此再次 restore 会回到它。
show     打印正在使用的是哪个产品目录、它的位置及其版本。

正在使用的产品目录：用 --catalogue DIR 指定的文件夹；否则为在此安装的产品目录
（若能打开）；否则为程序旁边的那个。已安装的产品目录若无法打开，会报告此情况，
并改用程序旁边的那个。

  --catalogue DIR  (show) 要显示的文件夹，代替正在使用的那个
  --json           打印一个 JSON 对象，而不是文本

完成时退出状态为 0；要安装的产品目录被拒绝时为 5（每个原因输出到标准错误）；
无法写入或没有可恢复的产品目录时为 1。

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
        <translation>用法：zuda-link-cli check FILE [--protocol records|blocks|card] [--json]

无需连接线，像更新在发送任何数据之前那样，检查磁盘上任意位置的一个固件文件，
并打印更新将发送的内容：协议、数据包数、字节数、版本标记（若文件带有）以及
19200 波特下的最短传输时间。未给出 --protocol 时，.xup 文件视为编程卡映像，
其他文件视为电调的冒号记录格式，否则视为数据块格式。

  --protocol records|blocks|card  该文件所针对的协议
  --json                          打印一个 JSON 对象，而不是文本

更新会接受该文件时，退出状态为 0；否则为 5（并给出原因）。

</translation>
    </message>
    <message>
        <source>--device takes esc or card, not &quot;%1&quot;</source>
        <translation>--device 只接受 esc 或 card，而不是 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--port %1 is given twice</source>
        <translation>--port %1 给出了两次</translation>
    </message>
    <message>
        <source>--count takes a number of devices, 1 or more, not &quot;%1&quot;</source>
        <translation>--count 需要设备数量（1 或以上），而不是 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--protocol takes records, blocks or card, not &quot;%1&quot;</source>
        <translation>--protocol 只接受 records、blocks 或 card，而不是 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>catalogue install needs the PATH of a folder or a .zip</source>
        <translation>catalogue install 需要文件夹或 .zip 的 PATH</translation>
    </message>
    <message>
        <source>--catalogue names the folder to show; install and restore take none</source>
        <translation>--catalogue 指定要显示的文件夹；install 和 restore 不接受此选项</translation>
    </message>
    <message>
        <source>catalogue restore takes no --json</source>
        <translation>catalogue restore 不接受 --json</translation>
    </message>
    <message>
        <source>check needs the FILE to check</source>
        <translation>check 需要要检查的 FILE</translation>
    </message>
    <message>
        <source>identify takes one --port</source>
        <translation>identify 只接受一个 --port</translation>
    </message>
    <message>
        <source>--device esc or --device card is needed</source>
        <translation>需要 --device esc 或 --device card</translation>
    </message>
    <message>
        <source>--fix-mode is an ESC poll; the Program Card has none</source>
        <translation>--fix-mode 是电调的轮询方式；编程卡没有此方式</translation>
    </message>
    <message>
        <source>--firmware NAME is needed</source>
        <translation>需要 --firmware NAME</translation>
    </message>
    <message>
        <source>--model chooses among ESC models; the Program Card has one list</source>
        <translation>--model 用于在电调型号中选择；编程卡只有一个列表</translation>
    </message>
    <message>
        <source>--all writes behind every cable found; --port names the cables instead</source>
        <translation>--all 写入找到的每条连接线后面的设备；--port 则是改为逐个指定连接线</translation>
    </message>
    <message>
        <source>--repeat needs the cable: --port PATH, or --all</source>
        <translation>--repeat 需要连接线：--port PATH 或 --all</translation>
    </message>
    <message>
        <source>--count counts the devices of --repeat</source>
        <translation>--count 计数的是 --repeat 写入的设备</translation>
    </message>
    <message>
        <source>a command is needed: ports, identify, write, doctor, check or catalogue</source>
        <translation>需要一个命令：ports、identify、write、doctor、check 或 catalogue</translation>
    </message>
    <message>
        <source>--version takes --catalogue DIR and nothing else</source>
        <translation>--version 只接受 --catalogue DIR，不接受其他参数</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (ports, identify, write, doctor, check or catalogue)</source>
        <translation>未知命令 &quot;%1&quot;（ports、identify、write、doctor、check 或 catalogue）</translation>
    </message>
    <message>
        <source>catalogue needs install, restore or show</source>
        <translation>catalogue 需要 install、restore 或 show</translation>
    </message>
    <message>
        <source>catalogue takes install, restore or show, not &quot;%1&quot;</source>
        <translation>catalogue 只接受 install、restore 或 show，而不是 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes no option %2</source>
        <extracomment>%1 is the command, %2 the option it does not take.</extracomment>
        <translation>%1 不接受选项 %2</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <extracomment>%1 is an argument that is no option.</extracomment>
        <translation>意外的参数 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option name, as given.</extracomment>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option name, as given.</extracomment>
        <translation>%1 不接受值</translation>
    </message>
</context>
<context>
    <name>DeviceSession</name>
    <message>
        <source>The database is lost, please reinstall the program!</source>
        <translation>数据库丢失，请重新安装程序！</translation>
    </message>
    <message>
        <source>Failed to open the database!</source>
        <translation>无法打开数据库！</translation>
    </message>
</context>
<context>
    <name>DoctorCommand</name>
    <message>
        <source>The %1 answers.</source>
        <extracomment>A finding; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>%1有应答。</translation>
    </message>
    <message>
        <source>The ESC answers only in Fix Mode: it runs its boot loader, as after a write that failed once its flash was touched.</source>
        <extracomment>A finding&apos;s cause. &quot;Fix Mode&quot; is the window&apos;s Device &gt; Fix Mode.</extracomment>
        <translation>电调只在修复模式下应答：它运行的是引导程序，就像一次在闪存被改动后失败的写入之后那样。</translation>
    </message>
    <message>
        <source>Choose Device &gt; Fix Mode in the window (or &quot;write --fix-mode&quot;) and write its firmware again.</source>
        <extracomment>A finding&apos;s fix. &quot;Device &gt; Fix Mode&quot; is the window&apos;s menu item.</extracomment>
        <translation>在窗口中选择“设备 &gt; 修复模式”（或使用 &quot;write --fix-mode&quot;），然后重新写入其固件。</translation>
    </message>
    <message>
        <source>The cable works, but the %1 does not answer its poll.</source>
        <extracomment>A finding&apos;s cause; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>连接线工作正常，但%1对轮询没有应答。</translation>
    </message>
    <message>
        <source>Connect the ESC&apos;s lead to the cable and power the ESC (battery connected). An ESC left half-written answers only in Fix Mode: choose Device &gt; Fix Mode (or --fix-mode) and write it again.</source>
        <extracomment>A finding&apos;s fix. &quot;Device &gt; Fix Mode&quot; is the window&apos;s menu item.</extracomment>
        <translation>将电调的连线接到连接线上，并给电调通电（接上电池）。写入不完整的电调只在修复模式下应答：请选择“设备 &gt; 修复模式”（或使用 --fix-mode），然后重新写入。</translation>
    </message>
    <message>
        <source>Connect the Program Card&apos;s lead to the cable firmly; the card takes its power from the cable.</source>
        <extracomment>A finding&apos;s fix.</extracomment>
        <translation>将编程卡的连线牢固地接到连接线上；编程卡由连接线供电。</translation>
    </message>
    <message>
        <source>Cable</source>
        <extracomment>A heading over the findings on the link cable.</extracomment>
        <translation>连接线</translation>
    </message>
    <message>
        <source>Device</source>
        <extracomment>A heading over the findings on the device behind the cable.</extracomment>
        <translation>设备</translation>
    </message>
    <message>
        <source>Installation (%1)</source>
        <extracomment>A heading over the findings on the installation; %1 is the catalogue&apos;s folder.</extracomment>
        <translation>安装（%1）</translation>
    </message>
</context>
<context>
    <name>Fact</name>
    <message>
        <source>port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>USB device</source>
        <translation>USB 设备</translation>
    </message>
    <message>
        <source>USB ids</source>
        <translation>USB ID</translation>
    </message>
    <message>
        <source>product</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>serial port</source>
        <translation>串行端口</translation>
    </message>
    <message>
        <source>serial ports</source>
        <translation>串行端口</translation>
    </message>
    <message>
        <source>claimed by</source>
        <translation>占用进程</translation>
    </message>
    <message>
        <source>owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>user</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>user&apos;s groups</source>
        <translation>用户所属组</translation>
    </message>
    <message>
        <source>udev rule</source>
        <translation>udev 规则</translation>
    </message>
    <message>
        <source>held by</source>
        <translation>占用进程</translation>
    </message>
    <message>
        <source>catalogue</source>
        <translation>产品目录</translation>
    </message>
    <message>
        <source>version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>offered for</source>
        <translation>适用于</translation>
    </message>
    <message>
        <source>protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>driver</source>
        <translation>驱动程序</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>COM name</source>
        <translation>COM 名称</translation>
    </message>
    <message>
        <source>COM name now</source>
        <translation>当前 COM 名称</translation>
    </message>
    <message>
        <source>before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>known before as</source>
        <translation>曾用名称</translation>
    </message>
</context>
<context>
    <name>Finding</name>
    <message>
        <source>No USB device with the link cable&apos;s identifiers (10c4:ea60 or 10c8:ea61) is connected.</source>
        <translation>未连接任何带有连接线标识（10c4:ea60 或 10c8:ea61）的 USB 设备。</translation>
    </message>
</context>
<context>
    <name>FindingText</name>
    <message>
        <source>PROBLEM: %1</source>
        <extracomment>The first line of a finding that stops the program; %1 is what was found.</extracomment>
        <translation>问题：%1</translation>
    </message>
    <message>
        <source>OK: %1</source>
        <extracomment>The first line of a finding of what works; %1 is what was found.</extracomment>
        <translation>正常：%1</translation>
    </message>
    <message>
        <source>NOTE: %1</source>
        <extracomment>The first line of a finding worth knowing; %1 is what was found.</extracomment>
        <translation>注意：%1</translation>
    </message>
    <message>
        <source>Fix: %1</source>
        <extracomment>How to mend a problem; %1 is what to do.</extracomment>
        <translation>解决方法：%1</translation>
    </message>
</context>
<context>
    <name>FirmwareCheck</name>
    <message>
        <source>%1 (the update says &quot;%2&quot;)</source>
        <extracomment>%1 is why the file is refused, %2 the update&apos;s own message box text.</extracomment>
        <translation>%1（更新程序提示“%2”）</translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>the file is larger than any Program Card image</source>
        <translation>该文件比任何编程卡映像都大</translation>
    </message>
    <message>
        <source>not a Program Card image: upper-case hexadecimal records of at most 253 bytes each, 131072 bytes in all</source>
        <translation>不是编程卡映像：应为大写十六进制记录，每条最多 253 字节，总计 131072 字节</translation>
    </message>
    <message>
        <source>the image holds no record</source>
        <translation>该映像中没有记录</translation>
    </message>
    <message>
        <source>the file is larger than any ESC firmware</source>
        <translation>该文件比任何电调固件都大</translation>
    </message>
    <message>
        <source>the file holds no record</source>
        <translation>该文件中没有记录</translation>
    </message>
    <message>
        <source>not a colon-record file: every line must be &quot;:&quot; and upper-case digit pairs, at most 255 characters</source>
        <translation>不是冒号记录文件：每行必须是 &quot;:&quot; 加上大写十六进制数字对，最多 255 个字符</translation>
    </message>
    <message>
        <source>a block file is a whole number of 24-byte blocks, not empty; this one has %1 bytes</source>
        <translation>块文件必须由整数个 24 字节的块组成，且不能为空；此文件有 %1 字节</translation>
    </message>
    <message>
        <source>no protocol writes this device</source>
        <translation>没有可写入此设备的协议</translation>
    </message>
</context>
<context>
    <name>FirmwareOffer</name>
    <message>
        <source>The selected firmware does not match the current device model, are you sure you want to update this firmware?</source>
        <translation>所选固件与当前设备型号不匹配，确定要更新此固件吗？</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>The caption of the box that asks before an ESC is written.</extracomment>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>IdentifyCommand</name>
    <message>
        <source>(unknown)</source>
        <extracomment>In place of a model the device does not tell.</extracomment>
        <translation>（未知）</translation>
    </message>
    <message>
        <source>Device:         %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17, as in the lines below it.</extracomment>
        <translation>设备：          %1</translation>
    </message>
    <message>
        <source>Model:          %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation>型号：          %1</translation>
    </message>
    <message>
        <source>Firmware:       %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation>固件：          %1</translation>
    </message>
    <message>
        <source>Firmware file:  %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation>固件文件：      %1</translation>
    </message>
    <message>
        <source>Firmware model: %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation>固件型号：      %1</translation>
    </message>
    <message>
        <source>Protocol:       %1</source>
        <extracomment>A label padded with spaces: the value (%1) starts in column 17.</extracomment>
        <translation>协议：          %1</translation>
    </message>
    <message>
        <source>Files offered:  none (the catalogue lists no model for this ESC)</source>
        <extracomment>A label padded with spaces: the value starts in column 17, as in the lines above.</extracomment>
        <translation>可用文件：      无（产品目录中没有此电调的型号）</translation>
    </message>
    <message>
        <source>Files offered for %1:</source>
        <extracomment>A heading over the list of firmware files; %1 is the ESC model.</extracomment>
        <translation>可用于 %1 的文件：</translation>
    </message>
    <message>
        <source>Files offered:</source>
        <extracomment>A heading over the list of firmware files.</extracomment>
        <translation>可用文件：</translation>
    </message>
    <message>
        <source>The port %1 does not open: %2.</source>
        <extracomment>%1 is the port given with --port, %2 the system&apos;s reason.</extracomment>
        <translation>端口 %1 无法打开：%2。</translation>
    </message>
    <message>
        <source>No link cable found.</source>
        <translation>未找到连接线。</translation>
    </message>
    <message>
        <source>A link cable is plugged in, but its port does not open: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>已插入连接线，但其端口无法打开：%1。</translation>
    </message>
    <message>
        <source>A link cable is plugged in, but %1.</source>
        <extracomment>%1 says which port does not open and why (&quot;/dev/ttyUSB0 does not open: permission denied&quot;).</extracomment>
        <translation>已插入连接线，但 %1。</translation>
    </message>
    <message>
        <source>No link cable found: not even the echo of the poll comes back on the port (another device with the same USB bridge chip?).</source>
        <translation>未找到连接线：端口上连轮询的回显都没有返回（是否为使用相同 USB 桥接芯片的其他设备？）。</translation>
    </message>
    <message>
        <source>No link cable found: not even the echo of the poll comes back on %1 (another device with the same USB bridge chip?).</source>
        <extracomment>%1 is the port.</extracomment>
        <translation>未找到连接线：%1 上连轮询的回显都没有返回（是否为使用相同 USB 桥接芯片的其他设备？）。</translation>
    </message>
    <message>
        <source>the %1 answers</source>
        <extracomment>One port&apos;s result in a list; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>%1有应答</translation>
    </message>
    <message>
        <source>the cable echoes, but no %1 answers</source>
        <extracomment>One port&apos;s result in a list; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>连接线有回显，但没有%1应答</translation>
    </message>
    <message>
        <source>no echo: no link cable (another device with the same USB bridge chip?)</source>
        <extracomment>One port&apos;s result in a list.</extracomment>
        <translation>无回显：不是连接线（是否为使用相同 USB 桥接芯片的其他设备？）</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <extracomment>One port&apos;s result in a list; %1 is why the port does not open.</extracomment>
        <translation>已跳过：%1</translation>
    </message>
    <message>
        <source>%1 ports carry the link cable&apos;s USB identifiers; the %2 was polled on each:</source>
        <extracomment>%1 is the number of ports (2 or more), %2 &quot;ESC&quot; or &quot;Program Card&quot;; a list of the ports follows.</extracomment>
        <translation>%1 个端口带有连接线的 USB 标识；已在每个端口上轮询%2：</translation>
    </message>
    <message>
        <source>Program Card</source>
        <extracomment>The device behind the cable, as sentences name it: &quot;the %1 answers&quot;.</extracomment>
        <translation>编程卡</translation>
    </message>
    <message>
        <source>ESC</source>
        <extracomment>The device behind the cable (the speed controller), as sentences name it: &quot;the %1 answers&quot;.</extracomment>
        <translation>电调</translation>
    </message>
    <message>
        <source>Using %1.</source>
        <extracomment>%1 is the port the device answers on.</extracomment>
        <translation>使用 %1。</translation>
    </message>
    <message>
        <source>None of the link cable ports opens.</source>
        <translation>连接线的端口均无法打开。</translation>
    </message>
    <message>
        <source>The %1 answers on more than one port: %2. Choose one with --port.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;, %2 the ports, separated by &quot;, &quot;.</extracomment>
        <translation>%1在多个端口上应答：%2。请用 --port 选择一个。</translation>
    </message>
    <message>
        <source>The link cable is there, but the %1 does not answer.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>连接线已连接，但%1没有应答。</translation>
    </message>
    <message>
        <source>The link cable is there, but the %1 does not answer. (Polled in Fix Mode; try without --fix-mode.)</source>
        <extracomment>%1 is &quot;ESC&quot;. &quot;Fix Mode&quot; is the window&apos;s Device &gt; Fix Mode.</extracomment>
        <translation>连接线已连接，但%1没有应答。（已在修复模式下轮询；请尝试不加 --fix-mode。）</translation>
    </message>
    <message>
        <source>The link cable is there, but the %1 does not answer. (An ESC in Fix Mode answers only with --fix-mode.)</source>
        <extracomment>%1 is &quot;ESC&quot;. &quot;Fix Mode&quot; is the window&apos;s Device &gt; Fix Mode.</extracomment>
        <translation>连接线已连接，但%1没有应答。（处于修复模式的电调只在使用 --fix-mode 时应答。）</translation>
    </message>
</context>
<context>
    <name>InstallationCheck</name>
    <message>
        <source>The catalogue comes from the catalogue you installed: go back to the one before it with &quot;zuda-link-cli catalogue restore&quot;, or install a good one with &quot;zuda-link-cli catalogue install PATH&quot;.</source>
        <translation>这是您安装的产品目录：可用 &quot;zuda-link-cli catalogue restore&quot; 恢复到之前的产品目录，或用 &quot;zuda-link-cli catalogue install PATH&quot; 安装一个完好的产品目录。</translation>
    </message>
    <message>
        <source>The file comes from the catalogue you installed: go back to the one before it with &quot;zuda-link-cli catalogue restore&quot;, or install a good one with &quot;zuda-link-cli catalogue install PATH&quot;.</source>
        <translation>该文件来自您安装的产品目录：可用 &quot;zuda-link-cli catalogue restore&quot; 恢复到之前的产品目录，或用 &quot;zuda-link-cli catalogue install PATH&quot; 安装一个完好的产品目录。</translation>
    </message>
    <message>
        <source>Reinstall the program, install a catalogue with &quot;zuda-link-cli catalogue install PATH&quot;, or name the folder that holds %1 with --catalogue DIR.</source>
        <extracomment>%1 is the catalogue&apos;s file name.</extracomment>
        <translation>请重新安装程序，或用 &quot;zuda-link-cli catalogue install PATH&quot; 安装产品目录，或用 --catalogue DIR 指定包含 %1 的文件夹。</translation>
    </message>
    <message>
        <source>The catalogue you installed cannot be used (%1); the one beside the program is used instead.</source>
        <translation>您安装的产品目录无法使用（%1）；改用程序旁边的产品目录。</translation>
    </message>
    <message>
        <source>Go back to the catalogue before it with &quot;zuda-link-cli catalogue restore&quot;, or install a good one with &quot;zuda-link-cli catalogue install PATH&quot;.</source>
        <translation>可用 &quot;zuda-link-cli catalogue restore&quot; 恢复到之前的产品目录，或用 &quot;zuda-link-cli catalogue install PATH&quot; 安装一个完好的产品目录。</translation>
    </message>
    <message>
        <source>The catalogue is missing: the program says &quot;The database is lost, please reinstall the program!&quot;.</source>
        <translation>产品目录缺失：程序提示“数据库丢失，请重新安装程序！”。</translation>
    </message>
    <message>
        <source>The catalogue does not open: the program says &quot;Failed to open the database!&quot;.</source>
        <translation>产品目录无法打开：程序提示“无法打开数据库！”。</translation>
    </message>
    <message>
        <source>The catalogue opens; its version is not recorded.</source>
        <translation>产品目录可以打开；其中未记录版本。</translation>
    </message>
    <message>
        <source>The catalogue opens; its version is %1.</source>
        <translation>产品目录可以打开；其版本为 %1。</translation>
    </message>
    <message>
        <source>%1, %2 packets, %3 bytes</source>
        <extracomment>%1 is the protocol&apos;s short name (card, records or blocks), kept as it is.</extracomment>
        <translation>%1，%2 个数据包，%3 字节</translation>
    </message>
    <message>
        <source>The firmware file %1, offered for %2, would be refused: %3.</source>
        <extracomment>%2 is a device or an ESC model, %3 why the file is refused.</extracomment>
        <translation>固件文件 %1（适用于 %2）会被拒绝：%3。</translation>
    </message>
    <message>
        <source>Reinstall the program to put the right file back at %1.</source>
        <translation>请重新安装程序，以便将正确的文件放回 %1。</translation>
    </message>
    <message>
        <source>%1 of the %2 firmware files offered pass the checks an update makes.</source>
        <translation>所提供的 %2 个固件文件中，有 %1 个通过了更新时所做的检查。</translation>
    </message>
    <message>
        <source>%1 file(s) in Firmware/ are named by no catalogue entry and are never offered.</source>
        <translation>Firmware/ 中有 %1 个文件未被任何产品目录条目引用，因此永远不会被提供。</translation>
    </message>
</context>
<context>
    <name>LinkError</name>
    <message>
        <source>no error</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>正被另一个程序占用</translation>
    </message>
    <message>
        <source>the cable was disconnected</source>
        <translation>连接线已断开</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>未及时应答</translation>
    </message>
    <message>
        <source>system error</source>
        <translation>系统错误</translation>
    </message>
</context>
<context>
    <name>MainDialogLogic</name>
    <message>
        <source>Select Program Card Firmware</source>
        <extracomment>The prompt in the Program Card&apos;s firmware list until a file is chosen.</extracomment>
        <translation>选择编程卡固件</translation>
    </message>
    <message>
        <source>Select ESC Model</source>
        <extracomment>The prompt in the ESC model list until a model is chosen.</extracomment>
        <translation>选择电调型号</translation>
    </message>
    <message>
        <source>Select ESC Firmware</source>
        <extracomment>The prompt in the ESC firmware list until a file is chosen.</extracomment>
        <translation>选择电调固件</translation>
    </message>
    <message>
        <source>Please select a device from the menu</source>
        <extracomment>The status line at the start, until ESC or Program Card is chosen in the Device menu.</extracomment>
        <translation>请从菜单中选择设备</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <extracomment>A row label: no device of this row is connected.</extracomment>
        <translation>未连接</translation>
    </message>
    <message>
        <source>None Selected</source>
        <extracomment>The ESC model row&apos;s label while no model is chosen.</extracomment>
        <translation>未选择</translation>
    </message>
    <message>
        <source>The window can be closed once the firmware is written.</source>
        <translation>固件写入完成后才能关闭窗口。</translation>
    </message>
    <message>
        <source>The device can be changed in the Device menu once the update has ended.</source>
        <translation>更新结束后才能在“设备”菜单中更换设备。</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The caption of the box saying that the catalogue cannot be opened.</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Please Connect to Program Card + ESC</source>
        <translation>请连接编程卡 + 电调</translation>
    </message>
    <message>
        <source>Please Select ESC Firmware</source>
        <translation>请选择电调固件</translation>
    </message>
    <message>
        <source>Please Connect to Program Card</source>
        <translation>请连接编程卡</translation>
    </message>
    <message>
        <source>Please Select Program Card Firmware</source>
        <translation>请选择编程卡固件</translation>
    </message>
</context>
<context>
    <name>OfferedFirmware</name>
    <message>
        <source>Program Card</source>
        <extracomment>The device, named in words; the ESC&apos;s files are offered for their model&apos;s name.</extracomment>
        <translation>编程卡</translation>
    </message>
</context>
<context>
    <name>PortRefusal</name>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 正被另一个程序占用</translation>
    </message>
    <message>
        <source>%1 may not be opened by this user (permission denied)</source>
        <translation>当前用户无权打开 %1（权限不足）</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>%1 does not open: %2</source>
        <extracomment>%1 is a port, %2 why: the system&apos;s own words.</extracomment>
        <translation>%1 无法打开：%2</translation>
    </message>
</context>
<context>
    <name>PortsCommand</name>
    <message>
        <source>serial %1</source>
        <extracomment>%1 is the USB device&apos;s serial number.</extracomment>
        <translation>序列号 %1</translation>
    </message>
    <message>
        <source>no USB device known</source>
        <translation>无已知 USB 设备</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>未找到串行端口。</translation>
    </message>
    <message>
        <source>No link cable among them.</source>
        <translation>其中没有连接线。</translation>
    </message>
</context>
<context>
    <name>ProductCatalogue</name>
    <message>
        <source>it is not open</source>
        <translation>未打开</translation>
    </message>
    <message>
        <source>the program&apos;s key does not open it (or it is no catalogue database)</source>
        <translation>程序的密钥无法打开它（或它不是产品目录数据库）</translation>
    </message>
    <message>
        <source>it has no table %1 with the columns the program reads</source>
        <translation>其中没有包含程序所读取的各列的表 %1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1/%2 bytes</source>
        <extracomment>Beside the progress bar: %1 bytes sent of %2. Keep it short: the line fits the terminal&apos;s width.</extracomment>
        <translation>%1/%2 字节</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Beside the progress bar: the time the transfer still takes, %1 as minutes:seconds. Keep it short.</extracomment>
        <translation>剩余 %1</translation>
    </message>
</context>
<context>
    <name>TransferGuard</name>
    <message>
        <source>Ending once this write is recorded.</source>
        <translation>此次写入记录完成后即结束。</translation>
    </message>
    <message>
        <source>Stopping now would leave the device half-written, and only a new write would mend it: the transfer is finished first, then the program ends. Press Ctrl-C again within 3 s to stop anyway.</source>
        <extracomment>Said at the first Ctrl-C during the transfer; a second within 3 seconds ends the program.</extracomment>
        <translation>现在停止会使设备写入不完整，只有重新写入才能修复：将先完成传输，然后程序结束。若仍要停止，请在 3 秒内再次按 Ctrl-C。</translation>
    </message>
    <message>
        <source>Asked to end: the transfer is finished first, since stopping now would leave the device half-written.</source>
        <translation>已请求结束：将先完成传输，因为现在停止会使设备写入不完整。</translation>
    </message>
    <message>
        <source>Stopping: no new write starts; the devices not written are unchanged.</source>
        <translation>正在停止：不再开始新的写入；未写入的设备保持不变。</translation>
    </message>
    <message>
        <source>Stopping after the transfers under way: stopping them now would leave them half-written, and only a new write would mend them. Press Ctrl-C again within 3 s to stop anyway.</source>
        <extracomment>Said at the first Ctrl-C during the transfers; a second within 3 seconds ends the program.</extracomment>
        <translation>将在进行中的传输完成后停止：现在停止会使它们写入不完整，只有重新写入才能修复。若仍要停止，请在 3 秒内再次按 Ctrl-C。</translation>
    </message>
    <message>
        <source>Stopping after the transfers under way: stopping them now would leave them half-written, and only a new write would mend them.</source>
        <translation>将在进行中的传输完成后停止：现在停止会使它们写入不完整，只有重新写入才能修复。</translation>
    </message>
    <message>
        <source>Interrupted: nothing was written, the device is unchanged.</source>
        <translation>已中断：未写入任何内容，设备保持不变。</translation>
    </message>
    <message>
        <source>Ended on request: nothing was written, the device is unchanged.</source>
        <translation>已按请求结束：未写入任何内容，设备保持不变。</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <extracomment>Said when Ctrl-C ends the program.</extracomment>
        <translation>已中断。</translation>
    </message>
    <message>
        <source>Ended on request.</source>
        <extracomment>Said when the system (SIGTERM, SIGHUP) ends the program.</extracomment>
        <translation>已按请求结束。</translation>
    </message>
    <message>
        <source>Stopped during the transfer: the device is half-written and needs a new write.</source>
        <translation>在传输期间停止：设备写入不完整，需要重新写入。</translation>
    </message>
    <message>
        <source>Stopped during the transfers: the devices being written are half-written and need a new write.</source>
        <translation>在传输期间停止：正在写入的设备写入不完整，需要重新写入。</translation>
    </message>
</context>
<context>
    <name>TroubleLine</name>
    <message>
        <source>Hint</source>
        <extracomment>What the hint line below the status line is, for a screen reader.</extracomment>
        <translation>提示</translation>
    </message>
    <message>
        <source>The cable&apos;s port is open: the cable works.</source>
        <translation>连接线的端口已打开：连接线工作正常。</translation>
    </message>
    <message>
        <source>%1

Fix: %2</source>
        <extracomment>%1 is what is wrong with the cable, %2 what to do about it.</extracomment>
        <translation>%1

解决方法：%2</translation>
    </message>
    <message>
        <source>Cable diagnosis</source>
        <extracomment>The caption of the box opened by Help &gt; Cable diagnosis…</extracomment>
        <translation>连接线诊断</translation>
    </message>
    <message>
        <source>Cable &amp;diagnosis…</source>
        <extracomment>An item of the Help menu; it opens a box with what was found about the link cable.</extracomment>
        <translation>连接线诊断(&amp;D)…</translation>
    </message>
</context>
<context>
    <name>TroubleLineLogic</name>
    <message>
        <source>%1. %2</source>
        <extracomment>%1 is why the cable&apos;s port did not open (such as &quot;COM3 is in use by another program&quot;), %2 the sentence that points to Help &gt; Cable diagnosis…</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>The ESC is half-written: it now answers only in its boot loader. To mend it, choose Device &gt; Fix Mode, then the same write again.</source>
        <extracomment>&quot;Device &gt; Fix Mode&quot; names the window&apos;s menu and its item.</extracomment>
        <translation>电调写入不完整：现在只有其引导程序会应答。要修复它，请选择“设备 &gt; 修复模式”，然后再次执行相同的写入。</translation>
    </message>
    <message>
        <source>The Program Card is half-written: once it is found again, write the same firmware again.</source>
        <translation>编程卡写入不完整：重新找到它后，请再次写入相同的固件。</translation>
    </message>
    <message>
        <source>The cable is plugged in, but its port cannot be used: Help &gt; Cable diagnosis… tells why and the fix.</source>
        <extracomment>&quot;Help &gt; Cable diagnosis…&quot; names the window&apos;s menu and its item.</extracomment>
        <translation>连接线已插入，但其端口无法使用：原因和解决方法见“帮助 &gt; 连接线诊断…”。</translation>
    </message>
    <message>
        <source>Help &gt; Cable diagnosis… tells why and the fix.</source>
        <extracomment>&quot;Help &gt; Cable diagnosis…&quot; names the window&apos;s menu and its item.</extracomment>
        <translation>原因和解决方法见“帮助 &gt; 连接线诊断…”。</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Program Card Connection Error!</source>
        <translation>编程卡连接错误！</translation>
    </message>
    <message>
        <source>ESC Connection Error!</source>
        <translation>电调连接错误！</translation>
    </message>
    <message>
        <source>Please select a Program Card firmware version!</source>
        <translation>请选择编程卡固件版本！</translation>
    </message>
    <message>
        <source>Please select a ESC firmware version!</source>
        <translation>请选择电调固件版本！</translation>
    </message>
    <message>
        <source>The firmware file does not exist!</source>
        <translation>固件文件不存在！</translation>
    </message>
    <message>
        <source>Read File Error!</source>
        <translation>读取文件错误！</translation>
    </message>
    <message>
        <source>Update Error: Update file format error!</source>
        <translation>更新错误：更新文件格式错误！</translation>
    </message>
    <message>
        <source>The file is empty!</source>
        <translation>文件为空！</translation>
    </message>
    <message>
        <source>Failed to open the firmware file!</source>
        <translation>无法打开固件文件！</translation>
    </message>
    <message>
        <source>Invalid upgrade file!</source>
        <translation>无效的升级文件！</translation>
    </message>
    <message>
        <source>Update Error: TX=0xd6, TX Timeover!</source>
        <extracomment>TX=0xd6 is the command byte the device left unanswered; keep it as it is.</extracomment>
        <translation>更新错误：TX=0xd6，TX 超时！</translation>
    </message>
    <message>
        <source>Update Error: TX=0xd7, TX Timeover!</source>
        <extracomment>TX=0xd7 is the command byte the device left unanswered; keep it as it is.</extracomment>
        <translation>更新错误：TX=0xd7，TX 超时！</translation>
    </message>
    <message>
        <source>Update Error: TX=0x39, TX Timeover!</source>
        <extracomment>TX=0x39 is the command byte the device left unanswered; keep it as it is.</extracomment>
        <translation>更新错误：TX=0x39，TX 超时！</translation>
    </message>
    <message>
        <source>Update Error: TX=0x31, TX Timeover!</source>
        <extracomment>TX=0x31 is the command byte the device left unanswered; keep it as it is.</extracomment>
        <translation>更新错误：TX=0x31，TX 超时！</translation>
    </message>
    <message>
        <source>Flash erase timeout!</source>
        <translation>Flash 擦除超时！</translation>
    </message>
    <message>
        <source>Update Error: Data transfer error!</source>
        <translation>更新错误：数据传输错误！</translation>
    </message>
    <message>
        <source>Update Error: Data transfer no ack!</source>
        <translation>更新错误：数据传输无应答！</translation>
    </message>
    <message>
        <source>Update Error: transfer bytes number error!</source>
        <translation>更新错误：传输字节数错误！</translation>
    </message>
    <message>
        <source>Update Error: The line is too noisy, the firmware written cannot be trusted! Write it again.</source>
        <translation>更新错误：线路干扰过大，写入的固件不可信！请重新写入。</translation>
    </message>
    <message>
        <source>The device can no longer be watched: the system could not start a thread. Restart the program.</source>
        <translation>无法再监视设备：系统无法启动线程。请重新启动程序。</translation>
    </message>
    <message>
        <source>Program Card Firmware Save …. %1%</source>
        <extracomment>Status line while writing; %1 is the percentage written (the % sign follows it).</extracomment>
        <translation>编程卡固件写入中… %1%</translation>
    </message>
    <message>
        <source>ESC Firmware Save …. %1%</source>
        <extracomment>Status line while writing; %1 is the percentage written (the % sign follows it).</extracomment>
        <translation>电调固件写入中… %1%</translation>
    </message>
    <message>
        <source>Program Card  Firmware Save complete</source>
        <translation>编程卡固件写入完成</translation>
    </message>
    <message>
        <source>ESC Firmware Save complete</source>
        <translation>电调固件写入完成</translation>
    </message>
    <message>
        <source>Noise on the line: writing the firmware again</source>
        <translation>线路有干扰：正在重新写入固件</translation>
    </message>
</context>
<context>
    <name>UpdateProtocol</name>
    <message>
        <source>the Program Card protocol</source>
        <translation>编程卡协议</translation>
    </message>
    <message>
        <source>the colon-record protocol</source>
        <translation>冒号记录协议</translation>
    </message>
    <message>
        <source>the 24-byte block protocol</source>
        <translation>24 字节块协议</translation>
    </message>
</context>
<context>
    <name>Versions</name>
    <message>
        <source>Catalogue: %1 (%2)</source>
        <extracomment>%1 is the catalogue&apos;s file, %2 why it does not open.</extracomment>
        <translation>产品目录：%1（%2）</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The catalogue&apos;s version when it records none.</extracomment>
        <translation>未知</translation>
    </message>
    <message>
        <source>Catalogue: %1, version %2 (installed)</source>
        <extracomment>%1 is the catalogue&apos;s file, %2 its version; &quot;installed&quot;: the user installed it.</extracomment>
        <translation>产品目录：%1，版本 %2（已安装）</translation>
    </message>
    <message>
        <source>Catalogue: %1, version %2</source>
        <translation>产品目录：%1，版本 %2</translation>
    </message>
</context>
<context>
    <name>WindowLook</name>
    <message>
        <source>Program Card firmware update</source>
        <extracomment>A row&apos;s caption, drawn above it in at most 400 px.</extracomment>
        <translation>编程卡固件更新</translation>
    </message>
    <message>
        <source>Program Card firmware</source>
        <extracomment>The accessible name of the list of Program Card firmware files.</extracomment>
        <translation>编程卡固件</translation>
    </message>
    <message>
        <source>Save Program Card firmware</source>
        <extracomment>The accessible name of the button that writes the chosen Program Card firmware.</extracomment>
        <translation>写入编程卡固件</translation>
    </message>
    <message>
        <source>ESC model selection</source>
        <extracomment>A row&apos;s caption, drawn above it in at most 400 px.</extracomment>
        <translation>电调型号选择</translation>
    </message>
    <message>
        <source>ESC model</source>
        <extracomment>The accessible name of the list of ESC models.</extracomment>
        <translation>电调型号</translation>
    </message>
    <message>
        <source>Select ESC model</source>
        <extracomment>The accessible name of the button that takes the model chosen in the list.</extracomment>
        <translation>选择电调型号</translation>
    </message>
    <message>
        <source>ESC firmware update</source>
        <extracomment>A row&apos;s caption, drawn above it in at most 400 px.</extracomment>
        <translation>电调固件更新</translation>
    </message>
    <message>
        <source>ESC firmware</source>
        <extracomment>The accessible name of the list of ESC firmware files.</extracomment>
        <translation>电调固件</translation>
    </message>
    <message>
        <source>Save ESC firmware</source>
        <extracomment>The accessible name of the button that writes the chosen ESC firmware.</extracomment>
        <translation>写入电调固件</translation>
    </message>
</context>
<context>
    <name>WindowsCableRules</name>
    <message>
        <source>none</source>
        <comment>no driver</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Device Manager &gt; the cable &gt; Properties &gt; Details &gt; Hardware Ids shows which bridge it is: VID_10C4&amp;PID_EA60 or VID_10C8&amp;PID_EA61</source>
        <extracomment>Device Manager&apos;s menu path, as Windows names it in the user&apos;s language.</extracomment>
        <translation>设备管理器 &gt; 该连接线 &gt; 属性 &gt; 详细信息 &gt; 硬件 Id 会显示是哪种桥接芯片：VID_10C4&amp;PID_EA60 或 VID_10C8&amp;PID_EA61</translation>
    </message>
    <message>
        <source>Windows lists the cable (%1), but no driver is installed for it (Device Manager: %2), so it has no COM port.</source>
        <translation>Windows 列出了连接线（%1），但没有为它安装驱动程序（设备管理器：%2），因此它没有 COM 端口。</translation>
    </message>
    <message>
        <source>Windows lists the cable (%1), but no driver is installed for it, so it has no COM port.</source>
        <translation>Windows 列出了连接线（%1），但没有为它安装驱动程序，因此它没有 COM 端口。</translation>
    </message>
    <message>
        <source>Install the virtual COM port (VCP) driver of the cable&apos;s USB-to-UART bridge from the website of the chip&apos;s maker, or let Windows Update search for it (%1); then unplug the cable and plug it in again.</source>
        <translation>请从芯片制造商的网站安装连接线的 USB 转 UART 桥接芯片的虚拟 COM 端口（VCP）驱动程序，或让 Windows 更新搜索该驱动程序（%1）；然后拔下连接线再重新插上。</translation>
    </message>
    <message>
        <source>Windows runs the cable (%1) with the driver &quot;%2&quot;, which gives it no COM port.</source>
        <translation>Windows 以驱动程序 &quot;%2&quot; 运行连接线（%1），该驱动程序不会为它提供 COM 端口。</translation>
    </message>
    <message>
        <source>Install the virtual COM port (VCP) driver of the cable&apos;s USB-to-UART bridge in its place (Device Manager &gt; the cable &gt; Update driver, or the chip maker&apos;s installer; %1); then unplug the cable and plug it in again.</source>
        <translation>请改为安装连接线的 USB 转 UART 桥接芯片的虚拟 COM 端口（VCP）驱动程序（设备管理器 &gt; 该连接线 &gt; 更新驱动程序，或芯片制造商的安装程序；%1）；然后拔下连接线再重新插上。</translation>
    </message>
    <message>
        <source>Windows lists the cable (%1) and a driver is installed for it, but the driver does not work (Device Manager: %2), so it has no COM port.</source>
        <translation>Windows 列出了连接线（%1），也为它安装了驱动程序，但该驱动程序无法工作（设备管理器：%2），因此它没有 COM 端口。</translation>
    </message>
    <message>
        <source>Install the newest virtual COM port (VCP) driver of the cable&apos;s USB-to-UART bridge from the website of the chip&apos;s maker over the one there (%1); then unplug the cable and plug it in again.</source>
        <translation>请从芯片制造商的网站获取连接线的 USB 转 UART 桥接芯片最新的虚拟 COM 端口（VCP）驱动程序，覆盖安装现有的驱动程序（%1）；然后拔下连接线再重新插上。</translation>
    </message>
    <message>
        <source>The cable (%1) is disabled in Device Manager, so it has no COM port.</source>
        <translation>连接线（%1）已在设备管理器中被禁用，因此它没有 COM 端口。</translation>
    </message>
    <message>
        <source>In Device Manager, right-click the cable and choose Enable device.</source>
        <translation>在设备管理器中右键单击该连接线，然后选择“启用设备”。</translation>
    </message>
    <message>
        <source>Windows reports a problem with the cable (%1; Device Manager: %2), so it has no COM port.</source>
        <translation>Windows 报告连接线有问题（%1；设备管理器：%2），因此它没有 COM 端口。</translation>
    </message>
    <message>
        <source>Unplug the cable and plug it in again, into another USB socket if it persists; Device Manager &gt; the cable &gt; Properties says more.</source>
        <translation>请拔下连接线再重新插上，如果问题依旧，请换一个 USB 插口；设备管理器 &gt; 该连接线 &gt; 属性 中有更多信息。</translation>
    </message>
    <message>
        <source>The cable&apos;s port %1 opens at 19200 baud 8N1: the cable works.</source>
        <translation>连接线的端口 %1 能以 19200 波特 8N1 打开：连接线工作正常。</translation>
    </message>
    <message>
        <source>Another program holds the cable&apos;s port %1: Windows refuses it to a second program (access denied).</source>
        <translation>另一个程序占用着连接线的端口 %1：Windows 不允许第二个程序打开它（拒绝访问）。</translation>
    </message>
    <message>
        <source>Close the program that holds it: a terminal program, a tool for another device on the same kind of cable, another copy of this one. Windows does not say which program it is; if none is open, unplug the cable and plug it in again.</source>
        <translation>请关闭占用它的程序：终端程序、用于同类连接线上其他设备的工具、本程序的另一个实例。Windows 不会说明是哪个程序；如果没有打开这类程序，请拔下连接线再重新插上。</translation>
    </message>
    <message>
        <source>Windows lists the cable as %1, but no port of that name opens.</source>
        <translation>Windows 将连接线列为 %1，但无法打开该名称的端口。</translation>
    </message>
    <message>
        <source>Unplug the cable and plug it in again; if it persists, install the cable&apos;s driver again (%1).</source>
        <translation>请拔下连接线再重新插上；如果问题依旧，请重新安装连接线的驱动程序（%1）。</translation>
    </message>
    <message>
        <source>The cable&apos;s port %1 does not open: %2.</source>
        <extracomment>%2 is why: a short description or the system&apos;s own words.</extracomment>
        <translation>连接线的端口 %1 无法打开：%2。</translation>
    </message>
    <message>
        <source>The cable is %1 now; Windows knew a cable of its kind as %2 before (another USB socket, or another cable).</source>
        <translation>连接线现在是 %1；Windows 之前将同类连接线识别为 %2（换了 USB 插口，或换了连接线）。</translation>
    </message>
    <message>
        <source>This program finds the cable by itself. A script or another program that names %1 must name %2 now (or give the port to zuda-link-cli with --port %2).</source>
        <translation>本程序会自行找到连接线。指定 %1 的脚本或其他程序现在必须改为指定 %2（或用 --port %2 把端口告诉 zuda-link-cli）。</translation>
    </message>
    <message>
        <source>Plug the cable in, or try another USB socket or lead. Device Manager lists it once Windows sees it (under Ports (COM &amp; LPT), or under Other devices while it has no driver).</source>
        <translation>请插入连接线，或换用其他 USB 插口或线缆。Windows 识别到连接线后，设备管理器会列出它（在“端口 (COM &amp; LPT)”下；没有驱动程序时在“其他设备”下）。</translation>
    </message>
    <message>
        <source> Windows knew it before as %1.</source>
        <extracomment>A sentence added to the cause; %1 lists COM names.</extracomment>
        <translation>Windows 之前曾将它识别为 %1。</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no serial port</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Windows has no driver for the cable: install the driver of its USB-to-UART bridge</source>
        <translation>Windows 没有该连接线的驱动程序：请安装其 USB 转 UART 桥接芯片的驱动程序</translation>
    </message>
    <message>
        <source>The cable&apos;s driver &quot;%1&quot; gives it no COM port: install the serial (VCP) driver of its USB-to-UART bridge</source>
        <translation>连接线的驱动程序 &quot;%1&quot; 不提供 COM 端口：请安装其 USB 转 UART 桥接芯片的串行（VCP）驱动程序</translation>
    </message>
    <message>
        <source>The cable&apos;s driver does not work (%1): install its USB-to-UART bridge&apos;s driver again</source>
        <translation>连接线的驱动程序无法工作（%1）：请重新安装其 USB 转 UART 桥接芯片的驱动程序</translation>
    </message>
    <message>
        <source>The cable is disabled: enable it in Device Manager</source>
        <translation>连接线已被禁用：请在设备管理器中启用它</translation>
    </message>
    <message>
        <source>Windows reports a problem with the cable (%1): plug it in again</source>
        <translation>Windows 报告连接线有问题（%1）：请重新插上</translation>
    </message>
    <message>
        <source>the device is not configured</source>
        <translation>该设备未正确配置</translation>
    </message>
    <message>
        <source>the device cannot start</source>
        <translation>该设备无法启动</translation>
    </message>
    <message>
        <source>the drivers must be installed again</source>
        <translation>需要重新安装该设备的驱动程序</translation>
    </message>
    <message>
        <source>the device is disabled</source>
        <translation>该设备已被禁用</translation>
    </message>
    <message>
        <source>the drivers for this device are not installed</source>
        <translation>该设备的驱动程序未安装</translation>
    </message>
    <message>
        <source>Windows cannot load the drivers required</source>
        <translation>Windows 无法加载所需的驱动程序</translation>
    </message>
    <message>
        <source>Windows cannot start the driver</source>
        <translation>Windows 无法启动该驱动程序</translation>
    </message>
    <message>
        <source>the driver may be damaged or missing</source>
        <translation>驱动程序可能已损坏或丢失</translation>
    </message>
    <message>
        <source>Windows stopped the device after it reported problems</source>
        <translation>Windows 已停止该设备，因为它报告了问题</translation>
    </message>
    <message>
        <source>Windows cannot verify the driver&apos;s digital signature</source>
        <translation>Windows 无法验证该驱动程序的数字签名</translation>
    </message>
    <message>
        <source>code %1</source>
        <extracomment>Device Manager&apos;s problem code, as Device Manager words it.</extracomment>
        <translation>代码 %1</translation>
    </message>
</context>
<context>
    <name>WriteCommand</name>
    <message>
        <source>y</source>
        <extracomment>The letter for yes in the [y/N] prompt, as the user types it; &quot;y&quot; is always taken as well.</extracomment>
        <translation>y</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The word for yes the user may type at the [y/N] prompt; &quot;yes&quot; is always taken as well.</extracomment>
        <translation>是</translation>
    </message>
    <message>
        <source>%1 Yes (--yes).</source>
        <extracomment>%1 is the question; the answer given for the user by --yes follows it.</extracomment>
        <translation>%1 是 (--yes)。</translation>
    </message>
    <message>
        <source>Not written: with several devices nothing is asked; give --yes to answer yes.</source>
        <translation>未写入：写入多台设备时不会询问；请给出 --yes 以回答“是”。</translation>
    </message>
    <message>
        <source>Not written: standard input is no terminal to answer on; give --yes to answer yes.</source>
        <translation>未写入：标准输入不是可供回答的终端；请给出 --yes 以回答“是”。</translation>
    </message>
    <message>
        <source>%1 [y/N] </source>
        <extracomment>%1 is the question; the user types the answer after the trailing space. &quot;y&quot; stands for yes, &quot;N&quot; for no, the default; a translated letter for yes is given by the text &quot;y&quot; of this context.</extracomment>
        <translation>%1 [y/N] </translation>
    </message>
    <message>
        <source>Not written.</source>
        <translation>未写入。</translation>
    </message>
    <message>
        <source>The catalogue lists no ESC model &quot;%1&quot;; its models: %2.</source>
        <extracomment>%1 is the model given with --model, %2 the catalogue&apos;s ESC models, separated by &quot;, &quot;.</extracomment>
        <translation>产品目录中没有电调型号 &quot;%1&quot;；其中的型号有：%2。</translation>
    </message>
    <message>
        <source>The catalogue lists no model for this ESC: name one with --model.</source>
        <translation>产品目录中没有此电调的型号：请用 --model 指定一个。</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In place of the list of firmware files when the catalogue offers none.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>The catalogue offers no firmware &quot;%1&quot; for the Program Card; it offers: %2.</source>
        <extracomment>%1 is the firmware given with --firmware, %2 the files offered, separated by &quot;, &quot;.</extracomment>
        <translation>产品目录没有为编程卡提供固件 &quot;%1&quot;；它提供的有：%2。</translation>
    </message>
    <message>
        <source>The catalogue offers no firmware &quot;%1&quot; for %2; it offers: %3.</source>
        <extracomment>%1 is the firmware given with --firmware, %2 the ESC model, %3 the files offered, separated by &quot;, &quot;.</extracomment>
        <translation>产品目录没有为 %2 提供固件 &quot;%1&quot;；它提供的有：%3。</translation>
    </message>
    <message>
        <source>Writing %1 into the %2 by %3.</source>
        <extracomment>%1 is the firmware file, %2 &quot;ESC&quot; or &quot;Program Card&quot;, %3 the protocol&apos;s description.</extracomment>
        <translation>正在通过%3将 %1 写入%2。</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <extracomment>%1 is the firmware file written.</extracomment>
        <translation>已写入：%1</translation>
    </message>
    <message>
        <source>The %1 is half-written: write it again before using it.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>%1写入不完整：使用前请重新写入。</translation>
    </message>
    <message>
        <source>It now answers only in its boot loader: write it again with --fix-mode (in the window: Device &gt; Fix Mode, then the same write).</source>
        <extracomment>&quot;Device &gt; Fix Mode&quot; is the window&apos;s menu item.</extracomment>
        <translation>它现在只在引导程序中应答：请使用 --fix-mode 重新写入（在窗口中：选择“设备 &gt; 修复模式”，然后进行同样的写入）。</translation>
    </message>
    <message>
        <source>Nothing was written; the %1 is unchanged.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>未写入任何内容；%1保持不变。</translation>
    </message>
    <message>
        <source>The %1 did not answer after the write.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>写入后%1没有应答。</translation>
    </message>
    <message>
        <source>Running: %1</source>
        <extracomment>%1 is the firmware the device runs after the write.</extracomment>
        <translation>正在运行：%1</translation>
    </message>
    <message>
        <source>Running: %1 (%2)</source>
        <extracomment>%1 is the firmware the device runs after the write, %2 the catalogue&apos;s file of it.</extracomment>
        <translation>正在运行：%1（%2）</translation>
    </message>
    <message>
        <source>Could not add this write to the log %1: %2.</source>
        <extracomment>%1 is the --log file, %2 what went wrong.</extracomment>
        <translation>无法将此次写入添加到日志 %1：%2。</translation>
    </message>
</context>
<context>
    <name>WriteManyCommand</name>
    <message>
        <source>Devices: %1 written, %2 refused, %3 failed, %4 not answering.</source>
        <extracomment>The run&apos;s summary: how many devices were written, refused, failed (half-written) and did not answer.</extracomment>
        <translation>设备：%1 台已写入，%2 台被拒绝，%3 台失败，%4 台无应答。</translation>
    </message>
    <message>
        <source>%1 Ports without a link cable, left alone: %2.</source>
        <extracomment>%1 is the summary of the devices (&quot;Devices: 2 written, ...&quot;), %2 how many ports with the cable&apos;s USB identifiers had no link cable behind them.</extracomment>
        <translation>%1 没有连接线而未处理的端口：%2 个。</translation>
    </message>
    <message>
        <source>written: %1</source>
        <extracomment>A cable&apos;s row on the board: the device was written; %1 is what it runs now.</extracomment>
        <translation>已写入：%1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <extracomment>A cable&apos;s row on the board: the write failed after the flash was touched; %1 is the device as found.</extracomment>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>not-answering: %1</source>
        <extracomment>A cable&apos;s row on the board: the device did not answer; %1 is the device as found.</extracomment>
        <translation>无应答：%1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <extracomment>A cable&apos;s row on the board: the write was refused before anything was sent; %1 is the device as found.</extracomment>
        <translation>被拒绝：%1</translation>
    </message>
    <message>
        <source>Could not add this device to the log %1: %2.</source>
        <extracomment>%1 is the --log file, %2 what went wrong.</extracomment>
        <translation>无法将此设备添加到日志 %1：%2。</translation>
    </message>
    <message>
        <source>looking for the %1</source>
        <extracomment>A cable&apos;s row on the board; %1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>正在查找%1</translation>
    </message>
    <message>
        <source>waiting for the next %1 (%2 written)</source>
        <extracomment>A cable&apos;s row on the board; %1 is &quot;ESC&quot; or &quot;Program Card&quot;, %2 how many were written on this cable.</extracomment>
        <translation>等待下一个%1（已写入 %2 个）</translation>
    </message>
    <message>
        <source>Left alone: not even the echo of the poll comes back, so this is no link cable (another device with the same USB bridge chip?).</source>
        <translation>未处理：连轮询的回显都没有返回，因此这不是连接线（是否为使用相同 USB 桥接芯片的其他设备？）。</translation>
    </message>
    <message>
        <source>Not written: %1.</source>
        <extracomment>%1 says which port does not open and why (&quot;/dev/ttyUSB0 does not open: permission denied&quot;).</extracomment>
        <translation>未写入：%1。</translation>
    </message>
    <message>
        <source>Not written: the port %1 is gone.</source>
        <extracomment>%1 is the cable&apos;s port.</extracomment>
        <translation>未写入：端口 %1 已消失。</translation>
    </message>
    <message>
        <source>The link cable is there, but the %1 does not answer.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>连接线已连接，但%1没有应答。</translation>
    </message>
    <message>
        <source>a model the catalogue does not list</source>
        <extracomment>Stands for the model in &quot;%1, running %2&quot; when the catalogue does not know it.</extracomment>
        <translation>产品目录中未列出的型号</translation>
    </message>
    <message>
        <source>%1, running %2</source>
        <extracomment>The device found: %1 is its model, %2 the firmware it runs. Shown in &quot;Found %1.&quot; and on the board.</extracomment>
        <translation>%1，运行 %2</translation>
    </message>
    <message>
        <source>Found %1.</source>
        <extracomment>%1 is the device found: &quot;&lt;model&gt;, running &lt;firmware&gt;&quot;.</extracomment>
        <translation>找到 %1。</translation>
    </message>
    <message>
        <source>identified</source>
        <extracomment>A cable&apos;s row on the board: the device is identified and its write begins.</extracomment>
        <translation>已识别</translation>
    </message>
    <message>
        <source>Done with this %1: unplug it and plug in the next.</source>
        <extracomment>%1 is &quot;ESC&quot; or &quot;Program Card&quot;.</extracomment>
        <translation>此%1已完成：请拔下它并插入下一个。</translation>
    </message>
    <message>
        <source>unplug this %1 (%2 written)</source>
        <extracomment>A cable&apos;s row on the board; %1 is &quot;ESC&quot; or &quot;Program Card&quot;, %2 how many were written on this cable.</extracomment>
        <translation>拔下此%1（已写入 %2 个）</translation>
    </message>
    <message>
        <source>No link cable found.</source>
        <translation>未找到连接线。</translation>
    </message>
    <message>
        <source>Writing %1 behind %2 cable: %3.</source>
        <extracomment>%1 is the firmware file, %2 the number of cables (1), %3 the cable&apos;s port.</extracomment>
        <translation>正在通过 %2 条连接线写入 %1：%3。</translation>
    </message>
    <message>
        <source>Writing %1 behind %2 cables: %3.</source>
        <extracomment>%1 is the firmware file, %2 the number of cables (2 or more), %3 their ports, separated by &quot;, &quot;.</extracomment>
        <translation>正在通过 %2 条连接线写入 %1：%3。</translation>
    </message>
    <message>
        <source>Stopped on request.</source>
        <translation>已按请求停止。</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>an entry has no name</source>
        <translation>有一个条目没有名称</translation>
    </message>
    <message>
        <source>the name %1 holds a backslash</source>
        <translation>名称 %1 含有反斜杠</translation>
    </message>
    <message>
        <source>the name %1 is absolute</source>
        <translation>名称 %1 是绝对路径</translation>
    </message>
    <message>
        <source>the name %1 names a drive or a stream</source>
        <translation>名称 %1 指定了驱动器或数据流</translation>
    </message>
    <message>
        <source>the name %1 holds a control character</source>
        <translation>名称 %1 含有控制字符</translation>
    </message>
    <message>
        <source>the name %1 leaves the folder (&quot;..&quot;)</source>
        <translation>名称 %1 超出了所在文件夹（&quot;..&quot;）</translation>
    </message>
    <message>
        <source>the name %1 is no plain path</source>
        <translation>名称 %1 不是普通路径</translation>
    </message>
    <message>
        <source>its table of contents is damaged</source>
        <translation>其目录表已损坏</translation>
    </message>
    <message>
        <source>%1 is stored as zip64, which this program does not read</source>
        <translation>%1 以 zip64 格式存储，本程序无法读取</translation>
    </message>
    <message>
        <source>the archive spans several disks</source>
        <translation>该压缩包跨越多个磁盘</translation>
    </message>
    <message>
        <source>%1 is encrypted</source>
        <translation>%1 已加密</translation>
    </message>
    <message>
        <source>%1 is a link</source>
        <translation>%1 是链接</translation>
    </message>
    <message>
        <source>%1 is no regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 is a folder holding data</source>
        <translation>%1 是含有数据的文件夹</translation>
    </message>
    <message>
        <source>%1 is packed by method %2, which this program does not read</source>
        <translation>%1 使用压缩方法 %2 打包，本程序无法读取</translation>
    </message>
    <message>
        <source>%1 is stored with two different sizes</source>
        <translation>%1 存储了两个不同的大小</translation>
    </message>
    <message>
        <source>%1: its header is damaged</source>
        <translation>%1：其文件头已损坏</translation>
    </message>
    <message>
        <source>%1 reaches past the end of the archive</source>
        <translation>%1 超出了压缩包的末尾</translation>
    </message>
    <message>
        <source>%1 does not unpack to the %2 bytes it declares</source>
        <translation>%1 解压后不是其声明的 %2 字节</translation>
    </message>
    <message>
        <source>%1 is damaged (its checksum differs)</source>
        <translation>%1 已损坏（校验和不符）</translation>
    </message>
    <message>
        <source>there is no file %1</source>
        <translation>没有文件 %1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 大于 %2 MiB</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>%1 is no zip archive</source>
        <translation>%1 不是 zip 压缩包</translation>
    </message>
    <message>
        <source>%1 is a zip64 archive, which this program does not read</source>
        <translation>%1 是 zip64 压缩包，本程序无法读取</translation>
    </message>
    <message>
        <source>%1 spans several disks</source>
        <translation>%1 跨越多个磁盘</translation>
    </message>
    <message>
        <source>%1 holds %2 entries, more than %3</source>
        <translation>%1 含有 %2 个条目，超过了 %3 个</translation>
    </message>
    <message>
        <source>%1: its table of contents is damaged</source>
        <translation>%1：其目录表已损坏</translation>
    </message>
    <message>
        <source>%1 is in the archive twice</source>
        <translation>%1 在压缩包中出现了两次</translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MiB</source>
        <translation>%1 解压后超过 %2 MiB</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the folder of %1 cannot be made</source>
        <translation>无法创建 %1 所在的文件夹</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
</TS>
