<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Board</name>
    <message>
        <source>Box %1</source>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>taken off</source>
        <translation>retirée</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>cachée</translation>
    </message>
    <message>
        <source>shows %1</source>
        <translation>montre %1</translation>
    </message>
    <message>
        <source>%1, shows %2</source>
        <extracomment>&quot;Box 7, shows 3&quot;: a box&apos;s name, then what it shows</extracomment>
        <translation>%1, montre %2</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Resume Game</source>
        <translation>&amp;Reprendre la partie</translation>
    </message>
    <message>
        <source>&amp;Start New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Pause Game</source>
        <translation>Mettre en &amp;pause</translation>
    </message>
    <message>
        <source>&amp;Change Contents</source>
        <translation>&amp;Changer le contenu</translation>
    </message>
    <message>
        <source>&amp;Abort Game</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Contents</name>
    <message>
        <source>Match Digits</source>
        <translation>Paires de chiffres</translation>
    </message>
    <message>
        <source>Match Symbols</source>
        <translation>Paires de symboles</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>un tilde</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>un point d&apos;exclamation</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>une arobase</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>un dièse</translation>
    </message>
    <message>
        <source>dollar sign</source>
        <translation>un signe dollar</translation>
    </message>
    <message>
        <source>percent sign</source>
        <translation>un signe pour cent</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>une esperluette</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>un astérisque</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>un signe plus</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>une barre oblique inversée</translation>
    </message>
    <message>
        <source>Match Shapes</source>
        <translation>Paires de formes</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>un carré</translation>
    </message>
    <message>
        <source>an upright rectangle</source>
        <translation>un rectangle vertical</translation>
    </message>
    <message>
        <source>a diamond</source>
        <translation>un losange</translation>
    </message>
    <message>
        <source>a narrow rhombus</source>
        <translation>un losange étroit</translation>
    </message>
    <message>
        <source>a parallelogram</source>
        <translation>un parallélogramme</translation>
    </message>
    <message>
        <source>a trapezoid</source>
        <translation>un trapèze</translation>
    </message>
    <message>
        <source>a kite</source>
        <translation>un cerf-volant</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>un triangle</translation>
    </message>
    <message>
        <source>a right triangle</source>
        <translation>un triangle rectangle</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>un hexagone</translation>
    </message>
    <message>
        <source>Match Crossed Lines</source>
        <translation>Paires de lignes croisées</translation>
    </message>
    <message>
        <source>a small plus</source>
        <translation>un petit plus</translation>
    </message>
    <message>
        <source>a small cross</source>
        <translation>une petite croix</translation>
    </message>
    <message>
        <source>a small star</source>
        <translation>une petite étoile</translation>
    </message>
    <message>
        <source>a large plus</source>
        <translation>un grand plus</translation>
    </message>
    <message>
        <source>a large cross</source>
        <translation>une grande croix</translation>
    </message>
    <message>
        <source>a large star</source>
        <translation>une grande étoile</translation>
    </message>
    <message>
        <source>a small plus in a large cross</source>
        <translation>un petit plus dans une grande croix</translation>
    </message>
    <message>
        <source>a large plus with a small cross</source>
        <translation>un grand plus avec une petite croix</translation>
    </message>
    <message>
        <source>a long upright line with a small cross</source>
        <translation>une longue ligne verticale avec une petite croix</translation>
    </message>
    <message>
        <source>a long level line with a small cross</source>
        <translation>une longue ligne horizontale avec une petite croix</translation>
    </message>
</context>
<context>
    <name>Faces</name>
    <message>
        <source>laughing face</source>
        <translation>visage qui rit</translation>
    </message>
    <message>
        <source>straight face</source>
        <translation>visage sérieux</translation>
    </message>
    <message>
        <source>frowning face</source>
        <translation>visage renfrogné</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>visage souriant</translation>
    </message>
    <message>
        <source>Left face</source>
        <translation>Visage de gauche</translation>
    </message>
    <message>
        <source>Right face</source>
        <translation>Visage de droite</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help file %1 in the game&apos;s folder cannot be read:
%2</source>
        <translation>Le fichier d&apos;aide %1 du dossier du jeu ne peut pas être lu&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be found: the game&apos;s own folder is unknown.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable&#xa0;: le dossier du jeu est inconnu.</translation>
    </message>
    <message>
        <source>The help file %1 is missing from the game&apos;s folder:
%2</source>
        <translation>Le fichier d&apos;aide %1 est absent du dossier du jeu&#xa0;:
%2</translation>
    </message>
    <message>
        <source>[The help file is longer than this window shows: the rest of it is left out.]</source>
        <translation>[Le fichier d&apos;aide est plus long que ce que montre cette fenêtre&#xa0;: la suite n&apos;est pas affichée.]</translation>
    </message>
    <message>
        <source>Pairwick Game Help</source>
        <translation>Aide de Pairwick Game</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Message boxes</name>
    <message>
        <source>Did you fall asleep?</source>
        <translation>Tu dors ou quoi&#xa0;?</translation>
    </message>
    <message>
        <source>Your mouse is very, very tired.</source>
        <translation>Ta souris est très, très fatiguée.</translation>
    </message>
</context>
<context>
    <name>Message line</name>
    <message>
        <source>Guess the matching box.</source>
        <translation>Devine la case jumelle.</translation>
    </message>
    <message>
        <source>Click on a green box.</source>
        <translation>Choisis une case verte.</translation>
    </message>
    <message>
        <source>&lt;&lt;Game Paused&gt;&gt;</source>
        <translation>&lt;&lt;Partie en pause&gt;&gt;</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>You lost!</source>
        <translation>Tu as perdu&#xa0;!</translation>
    </message>
    <message>
        <source>You found a match!</source>
        <translation>Tu as trouvé une paire&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry, try again.</source>
        <translation>Raté, essaie encore.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>You deserve an A!</source>
        <translation>Tu mérites un 20 sur 20&#xa0;!</translation>
    </message>
    <message>
        <source>My dad will give me 50 bucks if I get an A in this class!</source>
        <translation>Mon père m&apos;a promis 50 balles si j&apos;ai 20 sur 20 dans cette matière&#xa0;!</translation>
    </message>
    <message>
        <source>How do you auto-select the contents of a text box?</source>
        <translation>Comment on sélectionne automatiquement le contenu d&apos;une zone de texte&#xa0;?</translation>
    </message>
    <message>
        <source>Hours of practice will make you better!</source>
        <translation>Des heures d&apos;entraînement te feront progresser&#xa0;!</translation>
    </message>
    <message>
        <source>Show me a good loser and I&apos;ll show you a REAL loser!</source>
        <translation>Montre-moi un bon perdant, et je te montrerai un VRAI perdant&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Game paused.</source>
        <translation>Partie en pause.</translation>
    </message>
    <message>
        <source>Game resumed.</source>
        <translation>La partie reprend.</translation>
    </message>
    <message>
        <source>Game aborted. The board is shown in order.</source>
        <translation>Partie abandonnée. Le plateau est affiché dans l&apos;ordre.</translation>
    </message>
    <message numerus="yes">
        <source>%n tries</source>
        <translation>
            <numerusform>%n essai</numerusform>
            <numerusform>%n essais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n paire</numerusform>
            <numerusform>%n paires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>&quot;1 minute 5 seconds&quot;</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>&quot;5 tries, 2 matches, 1 minute 5 seconds&quot;</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>0 seconds</source>
        <extracomment>The clock at 0:00, as a speaker says it (&quot;0 Sekunden&quot;)</extracomment>
        <translation>0 seconde</translation>
    </message>
</context>
<context>
    <name>Speech after a try</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>Said with the try counted: &quot;Sorry, try again. 5 tries, 2 matches&quot;.</extracomment>
        <translation>%1 %2, %3</translation>
    </message>
</context>
<context>
    <name>Speech at the end</name>
    <message>
        <source>%1. %2, %3</source>
        <extracomment>&quot;Game Finished. 12 tries, 1 minute 5 seconds&quot;</extracomment>
        <translation>%1. %2, %3</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>&quot;You lost! 1000 tries, 12 minutes 5 seconds&quot;</extracomment>
        <translation>%1 %2, %3</translation>
    </message>
</context>
<context>
    <name>Start-up</name>
    <message>
        <source>Pairwick Game needs a graphical display and none could be reached; without a desktop, install the package xvfb and run it as: xvfb-run -a %1</source>
        <translation>Pairwick Game a besoin d&apos;un affichage graphique et n&apos;en a trouvé aucun&#xa0;; sans bureau, installe le paquet xvfb et lance le jeu ainsi&#xa0;: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>Pairwick Game could not start with the Qt platform plugin &apos;%1&apos;: nothing answered at WAYLAND_DISPLAY (%2), where a Wayland compositor should run.</source>
        <translation>Pairwick Game n&apos;a pas pu démarrer avec le module de plateforme Qt «&#xa0;%1&#xa0;»&#xa0;: rien n&apos;a répondu à WAYLAND_DISPLAY (%2), où un compositeur Wayland devrait tourner.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded.</source>
        <translation>Pairwick Game n&apos;a pas pu démarrer&#xa0;: le module de plateforme Qt «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Pairwick Game could not start: the Qt platform plugin &apos;%1&apos; could not be loaded (no display could be reached at %2).</source>
        <translation>Pairwick Game n&apos;a pas pu démarrer&#xa0;: le module de plateforme Qt «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé (aucun affichage n&apos;a répondu à %2).</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paires&#xa0;:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Essais&#xa0;:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Paires&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tries: %1</source>
        <translation>Essais&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Temps&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Pairwick Game</source>
        <translation>Pairwick Game</translation>
    </message>
</context>
</TS>
