<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>DestinationDialog</name>
    <message>
        <location filename="../src/ui/editing/destination_dialog.cpp" line="+135"/>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose the area, then click the page and the column where the player arrives:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>unused, free to reuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>No area chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the page where the player arrives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>, column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The page lies beyond the area&apos;s last page. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing leads into this area yet: it is free to reuse. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A door arrives in column %1 of the page: the partner door belongs there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExitNavigator</name>
    <message>
        <location filename="../src/ui/editing/exit_navigator.cpp" line="+66"/>
        <location line="+418"/>
        <source>Destination...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-399"/>
        <location line="+396"/>
        <source>&amp;Follow exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-394"/>
        <source>Open the area the selected exit leads to, at the arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go back to the area before the last exit followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For&amp;ward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go forward again to the area left by Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Destination...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose where the selected exit leads, by the areas&apos; pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit labels and arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Label every door, jar and vine with where it leads; an arrow from the one pointed at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Level &amp;map...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The level&apos;s areas with arrows for their exits; a click opens an area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+111"/>
        <source>%1 on page %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%n exit warning(s): %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+83"/>
        <source>Select an exit first: a door, a jar, a vine...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-76"/>
        <source>The exit leads nowhere known: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No area to go back to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No area to go forward to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Can&apos;t change the destination!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A %1 reads no page pointer: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Point exit to area %1, page %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No door stands in column %1 of page %2 of area %3: put the partner door there, or the player falls in from the top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Level map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelMapWindow</name>
    <message>
        <location filename="../src/ui/editing/level_map_window.cpp" line="+145"/>
        <source>Level map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Level %1 (areas %2 to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The whole game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click an area to open it. Dashed areas are unused: nothing leads there from a level start, so they are free to reuse. Red arrows warn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+104"/>
        <source>unused, free to reuse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location line="-178"/>
        <source>Graphviz could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Graphviz could not read the map&apos;s graph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Graphviz could not lay the map out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reshaper::ExitNavigator</name>
    <message>
        <location filename="../src/ui/editing/exit_navigator.cpp" line="-397"/>
        <source>→ nowhere known</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reshaper::LevelViewWidget</name>
    <message>
        <location filename="../src/ui/editing/level_view_widget.cpp" line="+144"/>
        <source>Double click on an exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the area it leads to, at the arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse back / forward buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back and forward through the exits followed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
