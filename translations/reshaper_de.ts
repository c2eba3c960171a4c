<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AddDialogs</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Can&apos;t paste!</source>
        <translation>Einfügen nicht möglich!</translation>
    </message>
    <message>
        <source>Nothing selected to copy.</source>
        <translation>Nichts zum Kopieren ausgewählt.</translation>
    </message>
    <message>
        <source>Nothing selected to cut.</source>
        <translation>Nichts zum Ausschneiden ausgewählt.</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>DataToolCommands</name>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Dump level data</source>
        <translation>Level-Daten auslesen</translation>
    </message>
    <message>
        <source>Insert level data</source>
        <translation>Level-Daten einspielen</translation>
    </message>
    <message>
        <source>Dump level data in which file?</source>
        <translation>In welche Datei sollen die Level-Daten geschrieben werden?</translation>
    </message>
    <message>
        <source>Error dumping!</source>
        <translation>Fehler beim Auslesen!</translation>
    </message>
    <message>
        <source>Dump done.</source>
        <translation>Auslesen abgeschlossen.</translation>
    </message>
    <message>
        <source>Get level data from which file?</source>
        <translation>Aus welcher Datei sollen die Level-Daten kommen?</translation>
    </message>
    <message>
        <source>Level data insertion done.</source>
        <translation>Level-Daten eingespielt.</translation>
    </message>
    <message>
        <source>Can&apos;t load area!</source>
        <translation>Bereich kann nicht geladen werden!</translation>
    </message>
    <message>
        <source>This level data is also read by %1.</source>
        <translation>Diese Level-Daten liest auch %1.</translation>
    </message>
    <message>
        <source>This enemy data is also read by %1.</source>
        <translation>Diese Gegner-Daten liest auch %1.</translation>
    </message>
    <message>
        <source>Free space for this level</source>
        <translation>Freier Platz für dieses Level</translation>
    </message>
    <message>
        <source>Total free space</source>
        <translation>Freier Platz insgesamt</translation>
    </message>
    <message>
        <source>&amp;Dump level data ...</source>
        <translation>Level-Daten a&amp;uslesen ...</translation>
    </message>
    <message>
        <source>&amp;Insert level data ...</source>
        <translation>Level-Daten einsp&amp;ielen ...</translation>
    </message>
    <message>
        <source>Move &amp;level data ...</source>
        <translation>Le&amp;vel-Daten verschieben ...</translation>
    </message>
    <message>
        <source>Move &amp;enemy data ...</source>
        <translation>Gegner-&amp;Daten verschieben ...</translation>
    </message>
    <message>
        <source>See &amp;free space available for level</source>
        <translation>&amp;Freien Platz für das Level anzeigen</translation>
    </message>
    <message>
        <source>See &amp;total free space available</source>
        <translation>Freien Platz &amp;insgesamt anzeigen</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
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
    <name>EditingCommands</name>
    <message>
        <source>Edit header</source>
        <translation>Kopfdaten bearbeiten</translation>
    </message>
    <message>
        <source>Can&apos;t load area!</source>
        <translation>Bereich kann nicht geladen werden!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Select &amp;area</source>
        <translation>Bereich &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Level info</source>
        <translation>&amp;Level-Info</translation>
    </message>
    <message>
        <source>Edit &amp;header</source>
        <translation>&amp;Kopfdaten bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete object/enemy</source>
        <translation>Objekt/Gegner &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Delete all objects and enemies</source>
        <translation>&amp;Alle Objekte und Gegner löschen</translation>
    </message>
    <message>
        <source>Add &amp;object ...</source>
        <translation>&amp;Objekt hinzufügen ...</translation>
    </message>
    <message>
        <source>Add &amp;enemy</source>
        <translation>&amp;Gegner hinzufügen</translation>
    </message>
</context>
<context>
    <name>GameData</name>
    <message>
        <source>Birdo&apos;s weapon 1 :</source>
        <translation>Birdos Waffe 1 :</translation>
    </message>
    <message>
        <source>Birdo&apos;s weapon 2 :</source>
        <translation>Birdos Waffe 2 :</translation>
    </message>
    <message>
        <source>Mouser&apos;s weapon :</source>
        <translation>Mousers Waffe :</translation>
    </message>
    <message>
        <source>Triclyde&apos;s weapon :</source>
        <translation>Triclydes Waffe :</translation>
    </message>
    <message>
        <source>Fryguy&apos;s weapon :</source>
        <translation>Fryguys Waffe :</translation>
    </message>
    <message>
        <source>Clawglip&apos;s weapon :</source>
        <translation>Clawglips Waffe :</translation>
    </message>
    <message>
        <source>Wart&apos;s weapon :</source>
        <translation>Warts Waffe :</translation>
    </message>
    <message>
        <source>Snifit&apos;s weapon :</source>
        <translation>Snifits Waffe :</translation>
    </message>
    <message>
        <source>Panser&apos;s weapon :</source>
        <translation>Pansers Waffe :</translation>
    </message>
    <message>
        <source>Autobomb&apos;s weapon :</source>
        <translation>Autobombs Waffe :</translation>
    </message>
    <message>
        <source>Albatoss&apos;s weapon :</source>
        <translation>Albatoss&apos; Waffe :</translation>
    </message>
    <message>
        <source>Albatoss attack :</source>
        <translation>Albatoss-Angriff :</translation>
    </message>
    <message>
        <source>Beezo attack :</source>
        <translation>Beezo-Angriff :</translation>
    </message>
    <message>
        <source>Bob-omb jars :</source>
        <translation>Bob-omb-Krüge :</translation>
    </message>
    <message>
        <source>Shyguy jars :</source>
        <translation>Shyguy-Krüge :</translation>
    </message>
    <message>
        <source>Pidgit&apos;s carpet :</source>
        <translation>Pidgits Teppich :</translation>
    </message>
    <message>
        <source>Small Fryguys :</source>
        <translation>Kleine Fryguys :</translation>
    </message>
    <message>
        <source>Hits for Birdo :</source>
        <translation>Treffer für Birdo :</translation>
    </message>
    <message>
        <source>Hits for 1st Mouser :</source>
        <translation>Treffer für den 1. Mouser :</translation>
    </message>
    <message>
        <source>Hits for 2nd Mouser :</source>
        <translation>Treffer für den 2. Mouser :</translation>
    </message>
    <message>
        <source>Hits for Triclyde :</source>
        <translation>Treffer für Triclyde :</translation>
    </message>
    <message>
        <source>Hits for Fryguy :</source>
        <translation>Treffer für Fryguy :</translation>
    </message>
    <message>
        <source>Hits for Clawglip :</source>
        <translation>Treffer für Clawglip :</translation>
    </message>
    <message>
        <source>Hits for Wart :</source>
        <translation>Treffer für Wart :</translation>
    </message>
    <message>
        <source>Hits for Hawkmouth :</source>
        <translation>Treffer für Hawkmouth :</translation>
    </message>
    <message>
        <source>Enemy speed (left) :</source>
        <translation>Gegnertempo (links) :</translation>
    </message>
    <message>
        <source>(Warning : changing this messes up with the bomb explosion graphics)</source>
        <translation>(Achtung: Eine Änderung stört die Grafik der Bombenexplosion)</translation>
    </message>
    <message>
        <source>Enemy speed (right) :</source>
        <translation>Gegnertempo (rechts) :</translation>
    </message>
    <message>
        <source>Birdo&apos;s jump height :</source>
        <translation>Birdos Sprunghöhe :</translation>
    </message>
    <message>
        <source>Birdo&apos;s spitting time :</source>
        <translation>Birdos Spuckzeit :</translation>
    </message>
    <message>
        <source>Birdo&apos;s speed (right) :</source>
        <translation>Birdos Tempo (rechts) :</translation>
    </message>
    <message>
        <source>Birdo&apos;s speed (left) :</source>
        <translation>Birdos Tempo (links) :</translation>
    </message>
    <message>
        <source>Birdo&apos;s spitting sound :</source>
        <translation>Birdos Spuckgeräusch :</translation>
    </message>
    <message>
        <source>Mouser&apos;s jump height :</source>
        <translation>Mousers Sprunghöhe :</translation>
    </message>
    <message>
        <source>Mouser&apos;s bomb holding time :</source>
        <translation>Mousers Haltezeit der Bombe :</translation>
    </message>
    <message>
        <source>Mouser&apos;s bomb throw height :</source>
        <translation>Mousers Wurfhöhe der Bombe :</translation>
    </message>
    <message>
        <source>Time before bomb explosion :</source>
        <translation>Zeit bis zur Bombenexplosion :</translation>
    </message>
    <message>
        <source>Mouser&apos;s bomb throw speed :</source>
        <translation>Mousers Wurftempo der Bombe :</translation>
    </message>
    <message>
        <source>Triclyde&apos;s spitting sound :</source>
        <translation>Triclydes Spuckgeräusch :</translation>
    </message>
    <message>
        <source>Clawglip&apos;s rock throwing time :</source>
        <translation>Clawglips Steinwurfzeit :</translation>
    </message>
    <message>
        <source>Clawglip&apos;s rock speed :</source>
        <translation>Clawglips Steintempo :</translation>
    </message>
    <message>
        <source>Wart&apos;s speed (left) :</source>
        <translation>Warts Tempo (links) :</translation>
    </message>
    <message>
        <source>Wart&apos;s speed (right) :</source>
        <translation>Warts Tempo (rechts) :</translation>
    </message>
    <message>
        <source>Panser&apos;s spitting time :</source>
        <translation>Pansers Spuckzeit :</translation>
    </message>
    <message>
        <source>Grey panser&apos;s spitting direction :</source>
        <translation>Spuckrichtung des grauen Pansers :</translation>
    </message>
    <message>
        <source>Snifit&apos;s jump height :</source>
        <translation>Snifits Sprunghöhe :</translation>
    </message>
    <message>
        <source>Snifit&apos;s spitting time :</source>
        <translation>Snifits Spuckzeit :</translation>
    </message>
    <message>
        <source>Jump height coming out of jars :</source>
        <translation>Sprunghöhe beim Verlassen der Krüge :</translation>
    </message>
    <message>
        <source>Star power-up :</source>
        <translation>Stern-Power-up :</translation>
    </message>
    <message>
        <source>Heart power-up :</source>
        <translation>Herz-Power-up :</translation>
    </message>
    <message>
        <source>Object for stopwatch :</source>
        <translation>Objekt für die Stoppuhr :</translation>
    </message>
    <message>
        <source>Number of objects :</source>
        <translation>Anzahl der Objekte :</translation>
    </message>
    <message>
        <source>Stopwatch power-up :</source>
        <translation>Stoppuhr-Power-up :</translation>
    </message>
    <message>
        <source>Coin herb :</source>
        <translation>Münzkraut :</translation>
    </message>
    <message>
        <source>Items found in herbs :</source>
        <translation>Was in Kräutern steckt :</translation>
    </message>
    <message>
        <source>Fresh vegetable herb :</source>
        <translation>Kraut mit frischem Gemüse :</translation>
    </message>
    <message>
        <source>Small vegetable herb :</source>
        <translation>Kraut mit kleinem Gemüse :</translation>
    </message>
    <message>
        <source>Rocket herb :</source>
        <translation>Raketenkraut :</translation>
    </message>
    <message>
        <source>Turtle shell herb :</source>
        <translation>Panzerkraut :</translation>
    </message>
    <message>
        <source>Bomb herb :</source>
        <translation>Bombenkraut :</translation>
    </message>
    <message>
        <source>Potion herb :</source>
        <translation>Trankkraut :</translation>
    </message>
    <message>
        <source>1-UP herb :</source>
        <translation>1-UP-Kraut :</translation>
    </message>
    <message>
        <source>POW herb :</source>
        <translation>POW-Kraut :</translation>
    </message>
    <message>
        <source>Bob-omb herb :</source>
        <translation>Bob-omb-Kraut :</translation>
    </message>
    <message>
        <source>Edit enemy properties</source>
        <translation>Gegnereigenschaften bearbeiten</translation>
    </message>
    <message>
        <source>change enemy weapons</source>
        <translation>Gegnerwaffen ändern</translation>
    </message>
    <message>
        <source>change boss health or enemy speed</source>
        <translation>Boss-Treffer oder Gegnertempo ändern</translation>
    </message>
    <message>
        <source>change various enemy properties</source>
        <translation>verschiedene Gegnereigenschaften ändern</translation>
    </message>
    <message>
        <source>Edit power-up properties</source>
        <translation>Power-up-Eigenschaften bearbeiten</translation>
    </message>
    <message>
        <source>change power-up properties</source>
        <translation>Power-up-Eigenschaften ändern</translation>
    </message>
    <message>
        <source>frames of 1/60 s</source>
        <translation>Bilder zu 1/60 s</translation>
    </message>
    <message>
        <source>Floating time :</source>
        <translation>Schwebezeit :</translation>
    </message>
    <message>
        <source>Jump speed, still :</source>
        <translation>Sprungtempo, stehend :</translation>
    </message>
    <message>
        <source>No object</source>
        <translation>Ohne Objekt</translation>
    </message>
    <message>
        <source>With object</source>
        <translation>Mit Objekt</translation>
    </message>
    <message>
        <source>Jump speed, sup.jump :</source>
        <translation>Sprungtempo, Supersprung :</translation>
    </message>
    <message>
        <source>Jump speed, running :</source>
        <translation>Sprungtempo, laufend :</translation>
    </message>
    <message>
        <source>Running speed (right) :</source>
        <translation>Lauftempo (rechts) :</translation>
    </message>
    <message>
        <source>Running speed (left) :</source>
        <translation>Lauftempo (links) :</translation>
    </message>
    <message>
        <source>Gravity :</source>
        <translation>Schwerkraft :</translation>
    </message>
    <message>
        <source>Without A button</source>
        <translation>Ohne A-Knopf</translation>
    </message>
    <message>
        <source>With A button</source>
        <translation>Mit A-Knopf</translation>
    </message>
    <message>
        <source>In quicksand</source>
        <translation>Im Treibsand</translation>
    </message>
    <message>
        <source>Jump speed :</source>
        <translation>Sprungtempo :</translation>
    </message>
    <message>
        <source>Pick-up time :</source>
        <translation>Aufhebezeit :</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Underground</source>
        <translation>Untergrund</translation>
    </message>
    <message>
        <source>Jar</source>
        <translation>Krug</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>Boss</source>
        <translation>Boss</translation>
    </message>
    <message>
        <source>Subspace</source>
        <translation>Unterwelt</translation>
    </message>
    <message>
        <source>Overworld</source>
        <translation>Oberwelt</translation>
    </message>
    <message>
        <source>Number of lives at start</source>
        <translation>Anzahl der Leben zu Beginn</translation>
    </message>
    <message>
        <source>Number of lives at start :</source>
        <translation>Anzahl der Leben zu Beginn :</translation>
    </message>
    <message>
        <source>change the number of lives at start</source>
        <translation>die Anzahl der Leben zu Beginn ändern</translation>
    </message>
    <message>
        <source>Title card display time</source>
        <translation>Anzeigedauer der Titelkarte</translation>
    </message>
    <message>
        <source>Title card display time :</source>
        <translation>Anzeigedauer der Titelkarte :</translation>
    </message>
    <message>
        <source>change the title card display time</source>
        <translation>die Anzeigedauer der Titelkarte ändern</translation>
    </message>
    <message>
        <source>change color palettes</source>
        <translation>Farbpaletten ändern</translation>
    </message>
    <message>
        <source>change character properties</source>
        <translation>Figureneigenschaften ändern</translation>
    </message>
    <message>
        <source>change number of levels in worlds</source>
        <translation>Anzahl der Level je Welt ändern</translation>
    </message>
    <message>
        <source>The byte in the image, in hexadecimal</source>
        <translation>Das Byte im Abbild, hexadezimal</translation>
    </message>
</context>
<context>
    <name>GameDataCommands</name>
    <message>
        <source>Can&apos;t %1!</source>
        <translation>Nicht möglich: %1!</translation>
    </message>
    <message>
        <source>The image was written, but the editor could not read it again: </source>
        <translation>Das Abbild wurde geschrieben, aber der Editor konnte es nicht wieder lesen: </translation>
    </message>
    <message>
        <source>

The dialog opens again with your changes.</source>
        <translation>

Der Dialog öffnet sich wieder mit Ihren Änderungen.</translation>
    </message>
    <message>
        <source>Enemy properties</source>
        <translation>&amp;Gegnereigenschaften</translation>
    </message>
    <message>
        <source>Change number of levels in &amp;worlds ...</source>
        <translation>Anzahl der Level je &amp;Welt ändern ...</translation>
    </message>
    <message>
        <source>&amp;Change color palettes ...</source>
        <translation>&amp;Farbpaletten ändern ...</translation>
    </message>
    <message>
        <source>Change character &amp;properties ...</source>
        <translation>Figuren&amp;eigenschaften ändern ...</translation>
    </message>
    <message>
        <source>Change enemy &amp;weapons ...</source>
        <translation>Gegner&amp;waffen ändern ...</translation>
    </message>
    <message>
        <source>Change boss &amp;health, or enemy speed ...</source>
        <translation>Boss-&amp;Treffer oder Gegnertempo ändern ...</translation>
    </message>
    <message>
        <source>Change &amp;various enemy properties ...</source>
        <translation>&amp;Verschiedene Gegnereigenschaften ändern ...</translation>
    </message>
    <message>
        <source>Change power-&amp;up properties ...</source>
        <translation>Power-&amp;up-Eigenschaften ändern ...</translation>
    </message>
    <message>
        <source>Number of &amp;lives at start ...</source>
        <translation>Anzahl der &amp;Leben zu Beginn ...</translation>
    </message>
    <message>
        <source>Change &amp;title card display time ...</source>
        <translation>Anzeigedauer der &amp;Titelkarte ändern ...</translation>
    </message>
</context>
<context>
    <name>ImageWrites</name>
    <message>
        <source>Hard links</source>
        <translation>Harte Verknüpfungen</translation>
    </message>
    <message>
        <source>Can&apos;t load area!</source>
        <translation>Bereich kann nicht geladen werden!</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Level</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>O&amp;bjects</source>
        <translation>Ob&amp;jekte</translation>
    </message>
    <message>
        <source>O&amp;ther</source>
        <translation>&amp;Sonstiges</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
</context>
<context>
    <name>PatchCommands</name>
    <message>
        <source>ROM images (*.nes *.smc *.sfc *.fig *.fds);;All files (*)</source>
        <translation>ROM-Abbilder (*.nes *.smc *.sfc *.fig *.fds);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export patch</source>
        <translation>Patch exportieren</translation>
    </message>
    <message>
        <source>The area has changes that are not saved, and the patch holds the ROM as the file holds it.

Save the area first?</source>
        <translation>Der Bereich hat ungespeicherte Änderungen, und der Patch enthält das ROM so, wie die Datei es enthält.

Den Bereich zuerst speichern?</translation>
    </message>
    <message>
        <source>Export patch: the original image</source>
        <translation>Patch exportieren: das Originalabbild</translation>
    </message>
    <message>
        <source>Export patch: save the patch as (.ips or .bps)</source>
        <translation>Patch exportieren: Patch speichern als (.ips oder .bps)</translation>
    </message>
    <message>
        <source>BPS patches (*.bps);;IPS patches (*.ips)</source>
        <translation>BPS-Patches (*.bps);;IPS-Patches (*.ips)</translation>
    </message>
    <message>
        <source>Can&apos;t export patch!</source>
        <translation>Patch kann nicht exportiert werden!</translation>
    </message>
    <message>
        <source>Apply patch: the patch</source>
        <translation>Patch anwenden: der Patch</translation>
    </message>
    <message>
        <source>Patches (*.ips *.bps);;All files (*)</source>
        <translation>Patches (*.ips *.bps);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Apply patch: the image to patch</source>
        <translation>Patch anwenden: das zu ändernde Abbild</translation>
    </message>
    <message>
        <source>Apply patch: save the patched image as</source>
        <translation>Patch anwenden: geändertes Abbild speichern als</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the ROM open in the editor; choose a new file for the result.</source>
        <translation>„%1“ ist das im Editor geöffnete ROM; wählen Sie eine neue Datei für das Ergebnis.</translation>
    </message>
    <message>
        <source>Can&apos;t apply patch!</source>
        <translation>Patch kann nicht angewendet werden!</translation>
    </message>
    <message>
        <source>Apply patch</source>
        <translation>Patch anwenden</translation>
    </message>
    <message>
        <source>The patched image was written to &quot;%1&quot;.</source>
        <translation>Das geänderte Abbild wurde nach „%1“ geschrieben.</translation>
    </message>
    <message>
        <source>&amp;Export patch ...</source>
        <translation>&amp;Patch exportieren ...</translation>
    </message>
    <message>
        <source>Appl&amp;y patch ...</source>
        <translation>Patch anwen&amp;den ...</translation>
    </message>
</context>
<context>
    <name>PlaytestCommands</name>
    <message>
        <source>Can&apos;t play-test!</source>
        <translation>Testen nicht möglich!</translation>
    </message>
    <message>
        <source>Play-testing %1 in %2: %3</source>
        <translation>Teste %1 in %2: %3</translation>
    </message>
    <message>
        <source>&amp;Play-test in emulator</source>
        <translation>Im &amp;Emulator testen</translation>
    </message>
    <message>
        <source>Play-test from &amp;here</source>
        <translation>Ab &amp;hier testen</translation>
    </message>
    <message>
        <source>Play-test from the page in view: the game drops the player in the middle of that page, on the lowest free tile of its column, safe or not</source>
        <translation>Ab der sichtbaren Seite testen: Das Spiel setzt die Figur in die Mitte dieser Seite, auf das unterste freie Feld ihrer Spalte, ob sicher oder nicht</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Changed on disk</source>
        <translation>Auf der Platte geändert</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>

Reload it (the changes not yet written go), or overwrite it?</source>
        <translation>

Neu laden (die noch nicht geschriebenen Änderungen gehen verloren) oder überschreiben?</translation>
    </message>
    <message>
        <source>Save changes to this area?</source>
        <translation>Änderungen an diesem Bereich speichern?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Graphviz could not start.</source>
        <translation>Graphviz konnte nicht starten.</translation>
    </message>
    <message>
        <source>Graphviz could not read the map&apos;s graph.</source>
        <translation>Graphviz konnte den Graphen der Karte nicht lesen.</translation>
    </message>
    <message>
        <source>Graphviz could not lay the map out.</source>
        <translation>Graphviz konnte die Karte nicht anordnen.</translation>
    </message>
</context>
<context>
    <name>RegionCell</name>
    <message>
        <source>Not free</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Level data</source>
        <translation>Level-Daten</translation>
    </message>
    <message>
        <source>Shared level data</source>
        <translation>Geteilte Level-Daten</translation>
    </message>
    <message>
        <source>Enemy data</source>
        <translation>Gegner-Daten</translation>
    </message>
    <message>
        <source>Shared enemy data</source>
        <translation>Geteilte Gegner-Daten</translation>
    </message>
    <message>
        <source>Enemy pointer zone</source>
        <translation>Zone der Gegnerzeiger</translation>
    </message>
</context>
<context>
    <name>RestoreCommands</name>
    <message>
        <source>Can&apos;t restore backup!</source>
        <translation>Sicherung kann nicht wiederhergestellt werden!</translation>
    </message>
    <message>
        <source>Can&apos;t load area!</source>
        <translation>Bereich kann nicht geladen werden!</translation>
    </message>
    <message>
        <source>Restore a &amp;backup ...</source>
        <translation>Sicherung wiede&amp;rherstellen ...</translation>
    </message>
</context>
<context>
    <name>SaveSettings</name>
    <message>
        <source>Save filename</source>
        <translation>Dateinamen speichern</translation>
    </message>
    <message>
        <source>Save area number</source>
        <translation>Bereichsnummer speichern</translation>
    </message>
    <message>
        <source>Save &quot;ground view&quot; setting</source>
        <translation>Einstellung „Bodenansicht“ speichern</translation>
    </message>
    <message>
        <source>Save &quot;page separator&quot; setting</source>
        <translation>Einstellung „Seitentrenner“ speichern</translation>
    </message>
    <message>
        <source>Save &quot;object marks&quot; setting</source>
        <translation>Einstellung „Objektmarken“ speichern</translation>
    </message>
    <message>
        <source>Save &quot;pointers follow doors&quot; setting</source>
        <translation>Einstellung „Zeiger folgen Türen“ speichern</translation>
    </message>
    <message>
        <source>Save &quot;show door pointers as normal objects&quot; setting</source>
        <translation>Einstellung „Türzeiger als normale Objekte zeigen“ speichern</translation>
    </message>
    <message>
        <source>Save &quot;level number display&quot; setting</source>
        <translation>Einstellung „Anzeige der Levelnummer“ speichern</translation>
    </message>
</context>
<context>
    <name>ViewContextMenu</name>
    <message>
        <source>Enemy type (hex, 00 to FF):</source>
        <translation>Gegnertyp (hex, 00 bis FF):</translation>
    </message>
    <message>
        <source>Add enemy here</source>
        <translation>Gegner hier hinzufügen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enemy type: give a hex number from 00 to FF.</source>
        <translation>„%1“ ist kein Gegnertyp: Geben Sie eine Hex-Zahl von 00 bis FF ein.</translation>
    </message>
    <message>
        <source>Object &amp;type</source>
        <translation>Objekt&amp;typ</translation>
    </message>
    <message>
        <source>Enemy &amp;type</source>
        <translation>Gegner&amp;typ</translation>
    </message>
    <message>
        <source>Add &amp;object here</source>
        <translation>&amp;Objekt hier hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;enemy here</source>
        <translation>&amp;Gegner hier hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Paste here</source>
        <translation>Hier &amp;einfügen</translation>
    </message>
</context>
<context>
    <name>ViewKeys</name>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Next area</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Previous area</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Switch between editing objects and enemies</source>
        <translation>Zwischen dem Bearbeiten von Objekten und Gegnern wechseln</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Scroll left, Shift: one screen (vertical areas: select the previous object or enemy)</source>
        <translation>Nach links rollen, Umschalt: ein Bildschirm (senkrechte Bereiche: vorheriges Objekt oder vorherigen Gegner wählen)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Scroll right, Shift: one screen (vertical areas: select the next object or enemy)</source>
        <translation>Nach rechts rollen, Umschalt: ein Bildschirm (senkrechte Bereiche: nächstes Objekt oder nächsten Gegner wählen)</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Select the previous object or enemy (vertical areas: scroll up, Shift: one screen)</source>
        <translation>Vorheriges Objekt oder vorherigen Gegner wählen (senkrechte Bereiche: nach oben rollen, Umschalt: ein Bildschirm)</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Select the next object or enemy (vertical areas: scroll down, Shift: one screen)</source>
        <translation>Nächstes Objekt oder nächsten Gegner wählen (senkrechte Bereiche: nach unten rollen, Umschalt: ein Bildschirm)</translation>
    </message>
    <message>
        <source>Keypad 2, Alt+Down</source>
        <translation>Ziffernblock 2, Alt+Runter</translation>
    </message>
    <message>
        <source>Move the selection down (special objects 0 and 1: switch between the two kinds)</source>
        <translation>Auswahl nach unten schieben (Sonderobjekte 0 und 1: zwischen den beiden Arten wechseln)</translation>
    </message>
    <message>
        <source>Keypad 4, Alt+Left</source>
        <translation>Ziffernblock 4, Alt+Links</translation>
    </message>
    <message>
        <source>Move the selection left (special objects: one page)</source>
        <translation>Auswahl nach links schieben (Sonderobjekte: eine Seite)</translation>
    </message>
    <message>
        <source>Keypad 6, Alt+Right</source>
        <translation>Ziffernblock 6, Alt+Rechts</translation>
    </message>
    <message>
        <source>Move the selection right (special objects: one page)</source>
        <translation>Auswahl nach rechts schieben (Sonderobjekte: eine Seite)</translation>
    </message>
    <message>
        <source>Keypad 8, Alt+Up</source>
        <translation>Ziffernblock 8, Alt+Hoch</translation>
    </message>
    <message>
        <source>Move the selection up (special objects 0 and 1: switch between the two kinds)</source>
        <translation>Auswahl nach oben schieben (Sonderobjekte 0 und 1: zwischen den beiden Arten wechseln)</translation>
    </message>
    <message>
        <source>Keypad + or +</source>
        <translation>Ziffernblock + oder +</translation>
    </message>
    <message>
        <source>Next type (special objects: parameter; with Ctrl or Alt, or any modifier on the keypad, the second parameter)</source>
        <translation>Nächster Typ (Sonderobjekte: Parameter; mit Strg oder Alt, oder mit einer beliebigen Zusatztaste auf dem Ziffernblock, der zweite Parameter)</translation>
    </message>
    <message>
        <source>Keypad - or -</source>
        <translation>Ziffernblock - oder -</translation>
    </message>
    <message>
        <source>Previous type (special objects: parameter, as with +)</source>
        <translation>Vorheriger Typ (Sonderobjekte: Parameter, wie bei +)</translation>
    </message>
    <message>
        <source>Keypad * or *</source>
        <translation>Ziffernblock * oder *</translation>
    </message>
    <message>
        <source>Type 16 up (special objects: parameter, as with +)</source>
        <translation>Typ 16 weiter (Sonderobjekte: Parameter, wie bei +)</translation>
    </message>
    <message>
        <source>Keypad / or /</source>
        <translation>Ziffernblock / oder /</translation>
    </message>
    <message>
        <source>Type 16 down (special objects: parameter, as with +)</source>
        <translation>Typ 16 zurück (Sonderobjekte: Parameter, wie bei +)</translation>
    </message>
</context>
<context>
    <name>reshaper::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Keyboard commands of the main window:</source>
        <translation>Tastaturbefehle des Hauptfensters:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>reshaper::AddEnemyDialog</name>
    <message>
        <source>Add enemy</source>
        <translation>Gegner hinzufügen</translation>
    </message>
    <message>
        <source>Free space after end of enemy data :</source>
        <translation>Freier Platz nach dem Ende der Gegner-Daten :</translation>
    </message>
    <message>
        <source>Enemy type :</source>
        <translation>Gegnertyp :</translation>
    </message>
    <message>
        <source>X :</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y :</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Note : the type is hexadecimal; X and Y are decimal</source>
        <translation>Hinweis: Der Typ ist hexadezimal, X und Y sind dezimal</translation>
    </message>
    <message>
        <source>Add enemy </source>
        <translation>Gegner hinzufügen </translation>
    </message>
</context>
<context>
    <name>reshaper::AddObjectsDialog</name>
    <message>
        <source>Normal object (2 bytes)</source>
        <translation>Normales Objekt (2 Bytes)</translation>
    </message>
    <message>
        <source>Type 0 (2 bytes) (&quot;ground setting&quot; object)</source>
        <translation>Typ 0 (2 Bytes) (Objekt „Bodeneinstellung“)</translation>
    </message>
    <message>
        <source>Type 1 (2 bytes) (&quot;ground setting&quot; object)</source>
        <translation>Typ 1 (2 Bytes) (Objekt „Bodeneinstellung“)</translation>
    </message>
    <message>
        <source>Type 2 (1 byte) (&quot;skip one page&quot; object)</source>
        <translation>Typ 2 (1 Byte) (Objekt „eine Seite überspringen“)</translation>
    </message>
    <message>
        <source>Type 3 (1 byte) (&quot;skip two pages&quot; object)</source>
        <translation>Typ 3 (1 Byte) (Objekt „zwei Seiten überspringen“)</translation>
    </message>
    <message>
        <source>Type 4 (1 byte) (&quot;put next objects at start&quot; object)</source>
        <translation>Typ 4 (1 Byte) (Objekt „nächste Objekte an den Anfang“)</translation>
    </message>
    <message>
        <source>Type 5 (3 bytes) (&quot;pointer&quot; object)</source>
        <translation>Typ 5 (3 Bytes) (Objekt „Zeiger“)</translation>
    </message>
    <message>
        <source>Type 6 (2 bytes) (&quot;ground type&quot; object)</source>
        <translation>Typ 6 (2 Bytes) (Objekt „Bodenart“)</translation>
    </message>
    <message>
        <source>Not a type code: 00 to FF in hexadecimal</source>
        <translation>Kein Typcode: 00 bis FF, hexadezimal</translation>
    </message>
    <message>
        <source>Add objects</source>
        <translation>Objekte hinzufügen</translation>
    </message>
    <message>
        <source>Free space after end of level :</source>
        <translation>Freier Platz nach dem Ende des Levels :</translation>
    </message>
    <message>
        <source>Object category :</source>
        <translation>Objektart :</translation>
    </message>
    <message>
        <source>Object type :</source>
        <translation>Objekttyp :</translation>
    </message>
    <message>
        <source>Special object</source>
        <translation>Sonderobjekt</translation>
    </message>
    <message>
        <source>X :</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y :</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Z :</source>
        <translation>Z :</translation>
    </message>
    <message>
        <source>(object &quot;layer&quot;, used for Type 4 special objects)</source>
        <translation>(„Ebene“ des Objekts, für Sonderobjekte vom Typ 4)</translation>
    </message>
    <message>
        <source>Note : the type is hexadecimal; X, Y and Z are decimal</source>
        <translation>Hinweis: Der Typ ist hexadezimal, X, Y und Z sind dezimal</translation>
    </message>
    <message>
        <source>Add object </source>
        <translation>Objekt hinzufügen </translation>
    </message>
</context>
<context>
    <name>reshaper::ByteSettingDialog</name>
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
    <name>reshaper::CellStatus</name>
    <message>
        <source>Page %1, column %2, row %3</source>
        <translation>Seite %1, Spalte %2, Zeile %3</translation>
    </message>
    <message>
        <source>enemy %1: %2 (%3)</source>
        <translation>Gegner %1: %2 (%3)</translation>
    </message>
    <message>
        <source>object %1: %2 (special %3)</source>
        <translation>Objekt %1: %2 (Sonder %3)</translation>
    </message>
    <message>
        <source>object %1: %2 (%3)</source>
        <translation>Objekt %1: %2 (%3)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Free: %1 level bytes, %2 enemy bytes</source>
        <translation>Frei: %1 Level-Bytes, %2 Gegner-Bytes</translation>
    </message>
</context>
<context>
    <name>reshaper::CharacterDialog</name>
    <message>
        <source>Edit character properties</source>
        <translation>Figureneigenschaften bearbeiten</translation>
    </message>
</context>
<context>
    <name>reshaper::DestinationDialog</name>
    <message>
        <source>Destination</source>
        <translation>Zielort</translation>
    </message>
    <message>
        <source>Choose the area, then click the page and the column where the player arrives:</source>
        <translation>Wählen Sie den Bereich und klicken Sie dann auf die Seite und die Spalte, in der die Spielfigur ankommt:</translation>
    </message>
    <message>
        <source>unused, free to reuse</source>
        <translation>unbenutzt, frei zur Wiederverwendung</translation>
    </message>
    <message>
        <source>No area chosen.</source>
        <translation>Kein Bereich gewählt.</translation>
    </message>
    <message>
        <source>Click the page where the player arrives.</source>
        <translation>Klicken Sie auf die Seite, auf der die Spielfigur ankommt.</translation>
    </message>
    <message>
        <source>, column %1</source>
        <translation>, Spalte %1</translation>
    </message>
    <message>
        <source>The page lies beyond the area&apos;s last page. </source>
        <translation>Die Seite liegt hinter der letzten Seite des Bereichs. </translation>
    </message>
    <message>
        <source>Nothing leads into this area yet: it is free to reuse. </source>
        <translation>Noch führt nichts in diesen Bereich: Er ist frei zur Wiederverwendung. </translation>
    </message>
    <message>
        <source>A door arrives in column %1 of the page: the partner door belongs there.</source>
        <translation>Eine Tür kommt in Spalte %1 der Seite an: Dorthin gehört die Partnertür.</translation>
    </message>
</context>
<context>
    <name>reshaper::Editor</name>
    <message>
        <source>Refresh</source>
        <translation>Auffrischen</translation>
    </message>
    <message>
        <source>Change header bit %1</source>
        <translation>Kopfdaten-Bit %1 ändern</translation>
    </message>
    <message>
        <source>Drawn with the editor artwork: %1.</source>
        <translation>Mit der Editor-Grafik gezeichnet: %1.</translation>
    </message>
</context>
<context>
    <name>reshaper::ExitNavigator</name>
    <message>
        <source>→ nowhere known</source>
        <translation>→ Ziel unbekannt</translation>
    </message>
    <message>
        <source>Destination...</source>
        <translation>Zielort...</translation>
    </message>
    <message>
        <source>&amp;Follow exit</source>
        <translation>De&amp;m Ausgang folgen</translation>
    </message>
    <message>
        <source>Open the area the selected exit leads to, at the arrival</source>
        <translation>Den Bereich öffnen, in den der gewählte Ausgang führt, am Ankunftsort</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Zurü&amp;ck</translation>
    </message>
    <message>
        <source>Go back to the area before the last exit followed</source>
        <translation>Zurück zum Bereich vor dem zuletzt benutzten Ausgang</translation>
    </message>
    <message>
        <source>For&amp;ward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Go forward again to the area left by Back</source>
        <translation>Wieder vorwärts zu dem Bereich, den Zurück verlassen hat</translation>
    </message>
    <message>
        <source>&amp;Destination...</source>
        <translation>Ziel&amp;ort...</translation>
    </message>
    <message>
        <source>Choose where the selected exit leads, by the areas&apos; pictures</source>
        <translation>Anhand der Bilder der Bereiche wählen, wohin der gewählte Ausgang führt</translation>
    </message>
    <message>
        <source>E&amp;xit labels and arrows</source>
        <translation>&amp;Ausgangsbeschriftungen und Pfeile</translation>
    </message>
    <message>
        <source>Label every door, jar and vine with where it leads; an arrow from the one pointed at</source>
        <translation>Jede Tür, jeden Krug und jede Ranke mit ihrem Ziel beschriften; ein Pfeil von dem Ausgang unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Level &amp;map...</source>
        <translation>Level-Kar&amp;te...</translation>
    </message>
    <message>
        <source>The level&apos;s areas with arrows for their exits; a click opens an area</source>
        <translation>Die Bereiche des Levels mit Pfeilen für ihre Ausgänge; ein Klick öffnet einen Bereich</translation>
    </message>
    <message>
        <source>%1 on page %2: %3</source>
        <translation>%1 auf Seite %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n exit warning(s): %1</source>
        <translation>
            <numerusform>%n Ausgangswarnung: %1</numerusform>
            <numerusform>%n Ausgangswarnungen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Select an exit first: a door, a jar, a vine...</source>
        <translation>Wählen Sie zuerst einen Ausgang: eine Tür, einen Krug, eine Ranke...</translation>
    </message>
    <message>
        <source>The exit leads nowhere known: %1</source>
        <translation>Der Ausgang führt an keinen bekannten Ort: %1</translation>
    </message>
    <message>
        <source>No area to go back to.</source>
        <translation>Kein Bereich zum Zurückgehen.</translation>
    </message>
    <message>
        <source>No area to go forward to.</source>
        <translation>Kein Bereich zum Vorwärtsgehen.</translation>
    </message>
    <message>
        <source>Can&apos;t change the destination!</source>
        <translation>Zielort kann nicht geändert werden!</translation>
    </message>
    <message>
        <source>A %1 reads no page pointer: %2</source>
        <translation>Dieser Ausgang (%1) liest keinen Seitenzeiger: %2</translation>
    </message>
    <message>
        <source>Point exit to area %1, page %2</source>
        <translation>Ausgang auf Bereich %1, Seite %2 richten</translation>
    </message>
    <message>
        <source>No door stands in column %1 of page %2 of area %3: put the partner door there, or the player falls in from the top.</source>
        <translation>In Spalte %1 von Seite %2 des Bereichs %3 steht keine Tür: Setzen Sie die Partnertür dorthin, sonst fällt die Spielfigur von oben herein.</translation>
    </message>
    <message>
        <source>Level map</source>
        <translation>Level-Karte</translation>
    </message>
</context>
<context>
    <name>reshaper::GraphicsCommands</name>
    <message>
        <source>Can&apos;t change the graphics!</source>
        <translation>Grafik kann nicht geändert werden!</translation>
    </message>
    <message>
        <source>Shared graphics</source>
        <translation>Geteilte Grafik</translation>
    </message>
    <message>
        <source>You changed tiles that more than one world draws with:

%1

Write them?</source>
        <translation>Sie haben Kacheln geändert, mit denen mehr als eine Welt zeichnet:

%1

Sollen sie geschrieben werden?</translation>
    </message>
    <message>
        <source>The image was written, but the editor could not read it again: </source>
        <translation>Das Abbild wurde geschrieben, aber der Editor konnte es nicht wieder lesen: </translation>
    </message>
    <message>
        <source>The window opens again with your changes.</source>
        <translation>Das Fenster öffnet sich wieder mit Ihren Änderungen.</translation>
    </message>
    <message>
        <source>&amp;Graphics (tiles and blocks) ...</source>
        <translation>G&amp;rafik (Kacheln und Blöcke) ...</translation>
    </message>
</context>
<context>
    <name>reshaper::GraphicsNotes</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>the background of worlds %1</source>
        <translation>den Hintergrund der Welten %1</translation>
    </message>
    <message>
        <source>the background of world %1</source>
        <translation>den Hintergrund von Welt %1</translation>
    </message>
    <message>
        <source>background tiles 80-FF of every world</source>
        <translation>die Hintergrundkacheln 80-FF jeder Welt</translation>
    </message>
    <message>
        <source>the enemies of worlds %1</source>
        <translation>die Gegner der Welten %1</translation>
    </message>
    <message>
        <source>the enemies of world %1</source>
        <translation>die Gegner von Welt %1</translation>
    </message>
    <message>
        <source>the sprites of every world</source>
        <translation>die Sprites jeder Welt</translation>
    </message>
    <message>
        <source>the player&apos;s sprites</source>
        <translation>die Sprites der Spielfigur</translation>
    </message>
    <message>
        <source>Unit %1: no world draws with it.</source>
        <translation>Einheit %1: Keine Welt zeichnet damit.</translation>
    </message>
    <message>
        <source>Unit %1 is drawn in %2.</source>
        <translation>Einheit %1 dient für %2.</translation>
    </message>
    <message>
        <source>Shared: a change shows in all %1 worlds.</source>
        <translation>Geteilt: Eine Änderung zeigt sich in allen %1 Welten.</translation>
    </message>
    <message>
        <source>1 cell</source>
        <translation>1 Zelle</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 Zellen</translation>
    </message>
    <message>
        <source>Area %1 (level %2, area %3): %4 %5</source>
        <translation>Bereich %1 (Level %2, Bereich %3): %4 %5</translation>
    </message>
</context>
<context>
    <name>reshaper::GraphicsWindow</name>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>%1: world %2&apos;s tiles 00-3F</source>
        <translation>%1: Kacheln 00-3F von Welt %2</translation>
    </message>
    <message>
        <source>%1: world %2&apos;s tiles 40-7F</source>
        <translation>%1: Kacheln 40-7F von Welt %2</translation>
    </message>
    <message>
        <source>%1: tiles 80-BF of every world</source>
        <translation>%1: Kacheln 80-BF jeder Welt</translation>
    </message>
    <message>
        <source>%1: tiles C0-FF of every world</source>
        <translation>%1: Kacheln C0-FF jeder Welt</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Background %1</source>
        <translation>Hintergrund %1</translation>
    </message>
    <message>
        <source>Sprite 0 (player)</source>
        <translation>Sprite 0 (Spielfigur)</translation>
    </message>
    <message>
        <source>Sprite %1</source>
        <translation>Sprite %1</translation>
    </message>
    <message>
        <source>&amp;Pencil</source>
        <translation>&amp;Stift</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>Pic&amp;k colour</source>
        <translation>Farbe &amp;aufnehmen</translation>
    </message>
    <message>
        <source>Colour %1 of the sub-palette</source>
        <translation>Farbe %1 der Teilpalette</translation>
    </message>
    <message>
        <source>Flip ↔</source>
        <translation>Spiegeln ↔</translation>
    </message>
    <message>
        <source>Flip ↕</source>
        <translation>Spiegeln ↕</translation>
    </message>
    <message>
        <source>Rotate ↻</source>
        <translation>Drehen ↻</translation>
    </message>
    <message>
        <source>Rotate ↺</source>
        <translation>Drehen ↺</translation>
    </message>
    <message>
        <source>&amp;Copy tile</source>
        <translation>Kachel &amp;kopieren</translation>
    </message>
    <message>
        <source>Pa&amp;ste tile</source>
        <translation>Kachel &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>CHR unit:</source>
        <translation>CHR-Einheit:</translation>
    </message>
    <message>
        <source>Palette:</source>
        <translation>Palette:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>Block:</translation>
    </message>
    <message>
        <source>Used in:</source>
        <translation>Verwendet in:</translation>
    </message>
    <message>
        <source>Blocks in world %1&apos;s look:</source>
        <translation>Blöcke im Aussehen von Welt %1:</translation>
    </message>
    <message>
        <source>Click a tile for the %1 corner of block %2.</source>
        <translation>Klicken Sie auf eine Kachel für die Ecke %1 von Block %2.</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Unit %1 holds none of world %2&apos;s background tiles: blocks show units %3 and %4 (tiles 00-7F) and %5 and %6 (tiles 80-FF).</source>
        <translation>Einheit %1 enthält keine Hintergrundkacheln von Welt %2: Die Blöcke zeigen die Einheiten %3 und %4 (Kacheln 00-7F) sowie %5 und %6 (Kacheln 80-FF).</translation>
    </message>
    <message>
        <source>Block %1 reads its tiles past the end of its table, from bytes of the next one: change them there.</source>
        <translation>Block %1 liest seine Kacheln hinter dem Ende seiner Tabelle, aus Bytes der nächsten: Ändern Sie sie dort.</translation>
    </message>
    <message>
        <source>Set a tile of block %1</source>
        <translation>Kachel von Block %1 setzen</translation>
    </message>
    <message>
        <source>Turn a tile</source>
        <translation>Kachel drehen</translation>
    </message>
    <message>
        <source>Tile %1 copied.</source>
        <translation>Kachel %1 kopiert.</translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>Paste a tile</source>
        <translation>Kachel einfügen</translation>
    </message>
    <message>
        <source>The blocks can&apos;t be shown: %1.</source>
        <translation>Die Blöcke können nicht gezeigt werden: %1.</translation>
    </message>
    <message>
        <source>Block %1: table %2, entry %3, sub-palette %4%5</source>
        <translation>Block %1: Tabelle %2, Eintrag %3, Teilpalette %4%5</translation>
    </message>
    <message>
        <source> (its tiles are bytes of the next table)</source>
        <translation> (seine Kacheln sind Bytes der nächsten Tabelle)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No area shows block %1.</source>
        <translation>Kein Bereich zeigt Block %1.</translation>
    </message>
    <message>
        <source>Unit %1.</source>
        <translation>Einheit %1.</translation>
    </message>
</context>
<context>
    <name>reshaper::HeaderBitPanel</name>
    <message>
        <source>Horizontal scrolling</source>
        <translation>Waagerechtes Rollen</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Unbelegt</translation>
    </message>
    <message>
        <source>Level colors</source>
        <translation>Level-Farben</translation>
    </message>
    <message>
        <source>Enemy colors</source>
        <translation>Gegnerfarben</translation>
    </message>
    <message>
        <source>Ground </source>
        <translation>Boden </translation>
    </message>
    <message>
        <source>Level length</source>
        <translation>Level-Länge</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation>Objekttyp</translation>
    </message>
    <message>
        <source>Type of ground</source>
        <translation>Bodenart</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfdaten</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>waagerecht</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>senkrecht</translation>
    </message>
    <message>
        <source>palette %1</source>
        <translation>Palette %1</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1 Seite</translation>
    </message>
</context>
<context>
    <name>reshaper::HeaderDialog</name>
    <message>
        <source>Edit header</source>
        <translation>Kopfdaten bearbeiten</translation>
    </message>
    <message>
        <source>Level length :</source>
        <translation>Level-Länge :</translation>
    </message>
    <message>
        <source>Scrolling :</source>
        <translation>Rollen :</translation>
    </message>
    <message>
        <source>Level colors :</source>
        <translation>Level-Farben :</translation>
    </message>
    <message>
        <source>Enemy colors :</source>
        <translation>Gegnerfarben :</translation>
    </message>
    <message>
        <source>Music :</source>
        <translation>Musik :</translation>
    </message>
    <message>
        <source>Other :</source>
        <translation>Sonstiges :</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1 Seite</translation>
    </message>
    <message>
        <source>(off: wall for whole level) (??)</source>
        <translation>(aus: Wand für das ganze Level) (??)</translation>
    </message>
    <message>
        <source>Ground (bottom and top)</source>
        <translation>Boden (unten und oben)</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation>Objekttyp</translation>
    </message>
    <message>
        <source>Type of ground</source>
        <translation>Bodenart</translation>
    </message>
</context>
<context>
    <name>reshaper::LevelInfoDialog</name>
    <message>
        <source>Level information</source>
        <translation>Level-Informationen</translation>
    </message>
    <message>
        <source>Area number :</source>
        <translation>Bereichsnummer :</translation>
    </message>
    <message>
        <source>ROM Location</source>
        <translation>Ort im ROM</translation>
    </message>
    <message>
        <source>Object data :</source>
        <translation>Objektdaten :</translation>
    </message>
    <message>
        <source>Enemy data :</source>
        <translation>Gegner-Daten :</translation>
    </message>
    <message>
        <source>Number of objects</source>
        <translation>Anzahl der Objekte</translation>
    </message>
    <message>
        <source>Objects :</source>
        <translation>Objekte :</translation>
    </message>
    <message>
        <source>Enemies :</source>
        <translation>Gegner :</translation>
    </message>
    <message>
        <source>Shared data</source>
        <translation>Geteilte Daten</translation>
    </message>
    <message>
        <source>Object data with :</source>
        <translation>Objektdaten mit :</translation>
    </message>
    <message>
        <source>Enemy data with :</source>
        <translation>Gegner-Daten mit :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>reshaper::LevelMapWindow</name>
    <message>
        <source>Level map</source>
        <translation>Level-Karte</translation>
    </message>
    <message>
        <source>Level %1 (areas %2 to %3)</source>
        <translation>Level %1 (Bereiche %2 bis %3)</translation>
    </message>
    <message>
        <source>The whole game</source>
        <translation>Das ganze Spiel</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Anzeigen:</translation>
    </message>
    <message>
        <source>Click an area to open it. Dashed areas are unused: nothing leads there from a level start, so they are free to reuse. Red arrows warn.</source>
        <translation>Klicken Sie auf einen Bereich, um ihn zu öffnen. Gestrichelte Bereiche sind unbenutzt: Von keinem Levelanfang führt etwas dorthin, sie sind also frei zur Wiederverwendung. Rote Pfeile warnen.</translation>
    </message>
    <message>
        <source>unused, free to reuse</source>
        <translation>unbenutzt, frei zur Wiederverwendung</translation>
    </message>
</context>
<context>
    <name>reshaper::LevelViewWidget</name>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Click to select, drag with the left button to move the selection; Ctrl+wheel zooms</source>
        <translation>Klicken wählt aus, Ziehen mit der linken Taste verschiebt die Auswahl; Strg+Rad zoomt</translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <translation>Strg+Klick</translation>
    </message>
    <message>
        <source>Add an object or enemy to the selection, or take it out</source>
        <translation>Ein Objekt oder einen Gegner der Auswahl hinzufügen oder herausnehmen</translation>
    </message>
    <message>
        <source>Drag on empty space</source>
        <translation>Ziehen auf freier Fläche</translation>
    </message>
    <message>
        <source>Select what the band touches (with Ctrl: add it to the selection)</source>
        <translation>Wählt, was der Rahmen berührt (mit Strg: zur Auswahl hinzu)</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Add, delete, copy, cut, paste here; change the selection&apos;s type</source>
        <translation>Hier hinzufügen, löschen, kopieren, ausschneiden, einfügen; den Typ der Auswahl ändern</translation>
    </message>
    <message>
        <source>Wheel / Shift+wheel</source>
        <translation>Rad / Umschalt+Rad</translation>
    </message>
    <message>
        <source>Scroll along / across the area</source>
        <translation>Entlang / quer durch den Bereich rollen</translation>
    </message>
    <message>
        <source>Middle button drag</source>
        <translation>Ziehen mit der mittleren Taste</translation>
    </message>
    <message>
        <source>Pan the view</source>
        <translation>Die Ansicht verschieben</translation>
    </message>
    <message>
        <source>Click or drag in the overview</source>
        <translation>Klicken oder Ziehen in der Übersicht</translation>
    </message>
    <message>
        <source>Scroll the view to that part of the area</source>
        <translation>Die Ansicht zu diesem Teil des Bereichs rollen</translation>
    </message>
    <message>
        <source>Palette entry, then clicks</source>
        <translation>Paletteneintrag, dann Klicks</translation>
    </message>
    <message>
        <source>Add one at each clicked cell (Escape ends the pick)</source>
        <translation>Fügt an jeder angeklickten Zelle eines hinzu (Esc beendet die Wahl)</translation>
    </message>
    <message>
        <source>Double click on an exit</source>
        <translation>Doppelklick auf einen Ausgang</translation>
    </message>
    <message>
        <source>Open the area it leads to, at the arrival</source>
        <translation>Den Bereich öffnen, in den er führt, am Ankunftsort</translation>
    </message>
    <message>
        <source>Mouse back / forward buttons</source>
        <translation>Maustasten Zurück / Vorwärts</translation>
    </message>
    <message>
        <source>Back and forward through the exits followed</source>
        <translation>Durch die benutzten Ausgänge zurück und vorwärts</translation>
    </message>
</context>
<context>
    <name>reshaper::MainWindow</name>
    <message>
        <source>Rel&amp;oad</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Auffrischen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>Ü&amp;ber ...</translation>
    </message>
    <message>
        <source>&amp;Splash screen</source>
        <translation>&amp;Startbild</translation>
    </message>
    <message>
        <source>&amp;Ground view</source>
        <translation>&amp;Bodenansicht</translation>
    </message>
    <message>
        <source>&amp;Page separator view</source>
        <translation>&amp;Seitentrenner</translation>
    </message>
    <message>
        <source>&amp;Object marks </source>
        <translation>&amp;Objektmarken </translation>
    </message>
    <message>
        <source>&amp;No ground</source>
        <translation>&amp;Kein Boden</translation>
    </message>
    <message>
        <source>Hide the ground cells</source>
        <translation>Die Bodenzellen ausblenden</translation>
    </message>
    <message>
        <source>Ground &amp;behind objects</source>
        <translation>Boden &amp;hinter Objekten</translation>
    </message>
    <message>
        <source>Editor artwork: the ground behind the objects. Game look: the game&apos;s order, ground first and objects over it</source>
        <translation>Editor-Grafik: der Boden hinter den Objekten. Spielgrafik: die Reihenfolge des Spiels, erst der Boden und die Objekte darüber</translation>
    </message>
    <message>
        <source>Ground &amp;above objects</source>
        <translation>Boden ü&amp;ber Objekten</translation>
    </message>
    <message>
        <source>Editor artwork: the ground over the objects. Game look: the game&apos;s order, ground first and objects over it</source>
        <translation>Editor-Grafik: der Boden über den Objekten. Spielgrafik: die Reihenfolge des Spiels, erst der Boden und die Objekte darüber</translation>
    </message>
    <message>
        <source>Ground: none, above objects, behind objects</source>
        <translation>Boden: keiner, über Objekten, hinter Objekten</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Ein</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>A&amp;us</translation>
    </message>
    <message>
        <source>Page separators on / off</source>
        <translation>Seitentrenner ein / aus</translation>
    </message>
    <message>
        <source>Object marks on / off</source>
        <translation>Objektmarken ein / aus</translation>
    </message>
    <message>
        <source>Guide lines of vertical areas on / off</source>
        <translation>Hilfslinien senkrechter Bereiche ein / aus</translation>
    </message>
    <message>
        <source>Pointers &amp;follow doors, entrances, etc.</source>
        <translation>Zeiger &amp;folgen Türen, Eingängen usw.</translation>
    </message>
    <message>
        <source>Show door pointers as &amp;normal objects</source>
        <translation>Türzeiger als &amp;normale Objekte zeigen</translation>
    </message>
    <message>
        <source>Show &amp;level number in Level-Area format</source>
        <translation>&amp;Levelnummer im Format Level-Bereich zeigen</translation>
    </message>
    <message>
        <source>&amp;Editor artwork</source>
        <translation>&amp;Editor-Grafik</translation>
    </message>
    <message>
        <source>Draw areas with the editor&apos;s own artwork instead of the game&apos;s graphics</source>
        <translation>Bereiche mit der eigenen Grafik des Editors statt mit der Grafik des Spiels zeichnen</translation>
    </message>
    <message>
        <source>&amp;INI file</source>
        <translation>&amp;INI-Datei</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;%1x</source>
        <translation>&amp;%1x</translation>
    </message>
    <message>
        <source>Ope&amp;n ROM...</source>
        <translation>ROM ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open another image of the game</source>
        <translation>Ein anderes Abbild des Spiels öffnen</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Can&apos;t open ROM image!</source>
        <translation>ROM-Abbild kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Open ROM image</source>
        <translation>ROM-Abbild öffnen</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Es gibt keine Datei „%1“.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Auffrischen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Area changed, not saved</source>
        <translation>Bereich geändert, nicht gespeichert</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfdaten</translation>
    </message>
    <message>
        <source>Can&apos;t write settings!</source>
        <translation>Einstellungen können nicht geschrieben werden!</translation>
    </message>
    <message>
        <source>Can&apos;t load area!</source>
        <translation>Bereich kann nicht geladen werden!</translation>
    </message>
    <message>
        <source>Can&apos;t save area!</source>
        <translation>Bereich kann nicht gespeichert werden!</translation>
    </message>
</context>
<context>
    <name>reshaper::MakeRoomOfferDialog</name>
    <message>
        <source>Make room</source>
        <translation>Platz schaffen</translation>
    </message>
    <message>
        <source>Can&apos;t add object!</source>
        <translation>Objekt kann nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Can&apos;t add an enemy!</source>
        <translation>Gegner kann nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Make room...</source>
        <translation>Platz schaffen...</translation>
    </message>
</context>
<context>
    <name>reshaper::MoveDataDialog</name>
    <message>
        <source>Move level data</source>
        <translation>Level-Daten verschieben</translation>
    </message>
    <message>
        <source>Move enemy data</source>
        <translation>Gegner-Daten verschieben</translation>
    </message>
    <message>
        <source>Can&apos;t move level data there!</source>
        <translation>Level-Daten können nicht dorthin verschoben werden!</translation>
    </message>
    <message>
        <source>Can&apos;t move enemy data there!</source>
        <translation>Gegner-Daten können nicht dorthin verschoben werden!</translation>
    </message>
    <message>
        <source>Current level location :</source>
        <translation>Jetziger Ort der Level-Daten :</translation>
    </message>
    <message>
        <source>Current enemy location :</source>
        <translation>Jetziger Ort der Gegner-Daten :</translation>
    </message>
    <message>
        <source>Level data size (bytes) :</source>
        <translation>Größe der Level-Daten (Bytes) :</translation>
    </message>
    <message>
        <source>Enemy data size (bytes) :</source>
        <translation>Größe der Gegner-Daten (Bytes) :</translation>
    </message>
    <message>
        <source>Change pointers only</source>
        <translation>Nur die Zeiger ändern</translation>
    </message>
    <message>
        <source>Change pointers and copy level data to new address</source>
        <translation>Zeiger ändern und Level-Daten an die neue Adresse kopieren</translation>
    </message>
    <message>
        <source>Change pointers and copy enemy data to new address</source>
        <translation>Zeiger ändern und Gegner-Daten an die neue Adresse kopieren</translation>
    </message>
    <message>
        <source>Change pointers, copy level data to new address, and delete data at actual address to free space</source>
        <translation>Zeiger ändern, Level-Daten an die neue Adresse kopieren und die Daten an der jetzigen Adresse löschen, um Platz frei zu machen</translation>
    </message>
    <message>
        <source>Change pointers, copy enemy data to new address, and delete data at actual address to free space</source>
        <translation>Zeiger ändern, Gegner-Daten an die neue Adresse kopieren und die Daten an der jetzigen Adresse löschen, um Platz frei zu machen</translation>
    </message>
    <message>
        <source>Move to :</source>
        <translation>Verschieben nach :</translation>
    </message>
    <message>
        <source>(hex) (between 101C9 and 1400B)</source>
        <translation>(hex) (zwischen 101C9 und 1400B)</translation>
    </message>
    <message>
        <source>Find free space</source>
        <translation>Freien Platz suchen</translation>
    </message>
</context>
<context>
    <name>reshaper::PaletteDock</name>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Filter: name or hex code</source>
        <translation>Filter: Name oder Hex-Code</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Gegner</translation>
    </message>
</context>
<context>
    <name>reshaper::PaletteEditorDialog</name>
    <message>
        <source>Palette %1</source>
        <translation>Palette %1</translation>
    </message>
    <message>
        <source>Palette %1: %2</source>
        <translation>Palette %1: %2</translation>
    </message>
    <message>
        <source>Edit level colors</source>
        <translation>Level-Farben bearbeiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>World :</source>
        <translation>Welt :</translation>
    </message>
    <message>
        <source>Level colors :</source>
        <translation>Level-Farben :</translation>
    </message>
    <message>
        <source>Enemy colors : (not shown in editor)</source>
        <translation>Gegnerfarben : (im Editor nicht gezeigt)</translation>
    </message>
    <message>
        <source>NES palette</source>
        <translation>NES-Palette</translation>
    </message>
    <message>
        <source>Picked colour: %1</source>
        <translation>Gewählte Farbe: %1</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>Sub-palette %1, colour %2: %3</source>
        <translation>Teilpalette %1, Farbe %2: %3</translation>
    </message>
</context>
<context>
    <name>reshaper::PlaytestSession</name>
    <message>
        <source>No temporary folder for the play-test copy could be made: %1</source>
        <translation>Für die Testkopie ließ sich kein temporärer Ordner anlegen: %1</translation>
    </message>
    <message>
        <source>The emulator &quot;%1&quot; could not be started (%2).</source>
        <translation>Der Emulator „%1“ ließ sich nicht starten (%2).</translation>
    </message>
</context>
<context>
    <name>reshaper::RestoreBackupDialog</name>
    <message>
        <source>Restore a backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>reshaper::RomPathDialog</name>
    <message>
        <source>Enter the filename and path:</source>
        <translation>Dateinamen und Pfad eingeben:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>ROM images (*.nes *.smc *.sfc *.fig *.fds);;All files (*)</source>
        <translation>ROM-Abbilder (*.nes *.smc *.sfc *.fig *.fds);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open ROM image</source>
        <translation>ROM-Abbild öffnen</translation>
    </message>
</context>
<context>
    <name>reshaper::SelectAreaDialog</name>
    <message>
        <source>Select area</source>
        <translation>Bereich wählen</translation>
    </message>
    <message>
        <source>Select area to edit :</source>
        <translation>Zu bearbeitenden Bereich wählen :</translation>
    </message>
</context>
<context>
    <name>reshaper::TileClipboard</name>
    <message>
        <source>The clipboard holds no tile.</source>
        <translation>Die Zwischenablage enthält keine Kachel.</translation>
    </message>
    <message>
        <source>The picture on the clipboard is %1 x %2 pixels; a tile is 8 x 8.</source>
        <translation>Das Bild in der Zwischenablage ist %1 x %2 Pixel groß; eine Kachel ist 8 x 8 groß.</translation>
    </message>
    <message>
        <source>The picture on the clipboard has the colour %1, which the chosen palette does not have.</source>
        <translation>Das Bild in der Zwischenablage hat die Farbe %1, die in der gewählten Palette fehlt.</translation>
    </message>
</context>
<context>
    <name>reshaper::TotalFreeSpaceDialog</name>
    <message>
        <source>Point at the map to see what lies there.</source>
        <translation>Zeigen Sie auf die Karte, um zu sehen, was dort liegt.</translation>
    </message>
    <message>
        <source>Total free space</source>
        <translation>Freier Platz insgesamt</translation>
    </message>
    <message>
        <source>Unused space for level and enemy data :</source>
        <translation>Ungenutzter Platz für Level- und Gegner-Daten :</translation>
    </message>
    <message>
        <source>Map of the data region (%1 to %2, %3 bytes a row) :</source>
        <translation>Karte des Datenbereichs (%1 bis %2, %3 Bytes je Zeile) :</translation>
    </message>
    <message>
        <source>This area&apos;s data</source>
        <translation>Daten dieses Bereichs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>reshaper::WorldDivisionDialog</name>
    <message>
        <source>Start :</source>
        <translation>Anfang :</translation>
    </message>
    <message>
        <source>End :</source>
        <translation>Ende :</translation>
    </message>
    <message>
        <source>World %1</source>
        <translation>Welt %1</translation>
    </message>
    <message>
        <source>The division in the image is not valid: %1. The nearest valid division is shown; the image changes only when you press OK.</source>
        <translation>Die Aufteilung im Abbild ist ungültig: %1. Gezeigt wird die nächste gültige Aufteilung; das Abbild ändert sich erst, wenn Sie OK drücken.</translation>
    </message>
    <message>
        <source>Change number of levels in worlds</source>
        <translation>Anzahl der Level je Welt ändern</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
</context>
</TS>
