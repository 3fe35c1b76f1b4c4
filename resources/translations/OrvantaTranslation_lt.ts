<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (kopija)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Veiksmai</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>Pridėti veiksmą</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dubliuoti</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>Dubliuoti veiksmą</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>Ištrinti veiksmą</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>Veiksmo pavadinimas</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>pvz.: LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>Apibrėžkite žingsnius (ref + args + when).</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ Žingsnis</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>Importuoti JSON...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>Eksportuoti JSON...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>Atnaujinti sąsajas</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>Iš naujo skenuoti valdiklius</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>Objektai</translation>
    </message>
    <message>
        <source>ObjectName</source>
        <translation>ObjectName</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasė</translation>
    </message>
    <message>
        <source>Signaux de l’objet sélectionné</source>
        <translation>Pasirinkto objekto signalai</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>Signalas (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Neapdoroti</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>Kurti workflow (Signal) iš pasirinkimo</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signalai</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>Šaltinio įrenginiai / paketai / raktai</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>Kurti workflow (Bridge) iš pasirinkto rakto</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Įrenginiai</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Laikmatis</translation>
    </message>
    <message>
        <source>timerName</source>
        <translation>timerName</translation>
    </message>
    <message>
        <source>periodMs</source>
        <translation>periodMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Timer)</source>
        <translation>Kurti workflow (Timer)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Paleidimas</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>Kurti workflow (Startup)</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Trigeriai</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>Workflow</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigeris</translation>
    </message>
    <message>
        <source>objectName</source>
        <translation>objectName</translation>
    </message>
    <message>
        <source>signalName</source>
        <translation>signalName</translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation>deviceType</translation>
    </message>
    <message>
        <source>deviceId</source>
        <translation>deviceId</translation>
    </message>
    <message>
        <source>packetId</source>
        <translation>packetId</translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation>stringKey</translation>
    </message>
    <message>
        <source>Condition (optionnelle)</source>
        <translation>Sąlyga (nebūtina)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>Įjungti frontą invoke (bridges)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>Įjungti išraišką transform(...)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Veiksmai</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Tikslas</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>Reikšmė/Išraiška</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Papildomai</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>Pridėti veiksmą</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>Šalinti veiksmą</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Perkelti aukštyn</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Perkelti žemyn</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>ActionManager JSON peržiūra</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>Įrašyti JSON</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Eksportuoti JSON</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>Nepavyksta įrašyti: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>Atverti JSON</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>Importuoti JSON</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>Netinkamas failas: %1</translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>Galimi veiksmai</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>Spustelėkite veiksmą, tada paspauskite mygtuką.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>Nėra veiksmo</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>Paspauskite mygtuką, kad priskirtumėte „%1“.</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>Susiejimas neišsaugotas: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>Perkelti aukštyn</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Perkelti žemyn</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ištrinti</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>Veiksmas</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>sąlyga</translation>
    </message>
    <message>
        <source>when</source>
        <translation>kada</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>Pasirinkite veiksmą</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;numatytasis&gt;</translation>
    </message>
</context>
<context>
    <name>ActionToolBox</name>
    <message>
        <source>ActionToolBox</source>
        <translation>ActionToolBox</translation>
    </message>
</context>
<context>
    <name>AdminApprovalDialog</name>
    <message>
        <source>Confirmation administrateur</source>
        <translation>Administratoriaus patvirtinimas</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Dev arba Admin paskyrą turi patvirtinti administratorius.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>Administratoriaus naudotojo vardas</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>Administratoriaus slaptažodis</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Patvirtinti</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>AlgoManagerTabs</name>
    <message>
        <source>%1 · %2/%3</source>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>Presets ▾</source>
        <translation>Išankstinės nuostatos ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>Įrašyti konfigūraciją į įrenginį (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>Įrašyti kaip išankstinę nuostatą…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>Įkelti iš naujo iš įrenginio</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Ištrinti…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>Atverti išankstinių nuostatų aplanką</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>Išankstinės nuostatos pavadinimas</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>Išankstinės nuostatos pavadinimas:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>Pakeisti?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>Išankstinė nuostata „%1“ jau yra.
Pakeisti ją?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>Nepavyko įrašyti išankstinės nuostatos.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>Nepavyko ištrinti išankstinės nuostatos.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Klaida</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>netinkamas prisijungimo atsakymas</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>Automatinis naujinimas</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>Jungiamasi prie bloko...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>Jungiamasi...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>Prisijungti nepavyko: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>Seansas baigėsi.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>Šiai platformai paketo nėra.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>Paketas atmestas: manifeste nenurodyta jo SHA-256 maiša.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>Atsisiunčiamas paketas...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>Nepavyksta sukurti %1</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>Atsisiuntimas: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>Atsisiųsti nepavyko: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>paketas viršija manifeste nurodytą dydį (%1 baitų)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>Vietinio įrašymo klaida.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>Gauta %1 baitų, manifeste nurodyta %2</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>SHA-256 maiša skiriasi nuo nurodytos manifeste</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>Ryšys nepasiekiamas.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>Įkeliama į bloką...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>Įkėlimas: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>Įkelti nepavyko: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>Tikrinamas parašas...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>Netinkamas parašas: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Diegiama...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>Įdiegti nepavyko.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>Atlikta.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>Atnaujinti Ferrolt</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>Blokas: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>Tikslinė versija: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>PARENGTA</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  Ryšys</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  Atsisiuntimas</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  Įkėlimas</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  Patikra</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  Diegimas</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>RYŠYS</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>DIEGIMAS SĖKMINGAS</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>PRISIJUNGTI</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>ATSISIUNČIAMA</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>ATSISIŲSTI</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>ĮKELIAMA</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>ĮKELTI</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>PATIKRA</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>PATIKRINTI</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>DIEGIMAS</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>DIEGTI</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>ATLIKTA</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>KLAIDA</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>%1 s negauta jokių duomenų</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>paketas viršija %1 baitų, o manifeste dydis nenurodytas</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>%1 o</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 Ko</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>ConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>Konfigūravimo skydelis:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>Žemėlapio konfigūracija</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Page_Name</source>
        <translation>Page_Name</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>No camera found</source>
        <translation>Kamera nerasta</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Įrašymas</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Nuotrauka</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>Neįjungtas joks įrašymo režimas.
Nuostatose įjunkite vietinį arba Ferrolt įrašymą.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEDIJA</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>NAUJAUSI NUOTOLINIAI</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Nepasirinktas joks įrenginys</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>eiti į mediją -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atnaujinti</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Jungiamasi...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Prisijungti nepavyko: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Seansas baigėsi</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Klaida: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Įkeliama...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>Medijos failų nerasta</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Įrašyti medijos failą</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>Ištrinti pasirinktą medijos failą?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>Nepavyko padaryti puslapio vaizdo.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>Nėra vaizdo įrašui. Vėl pradėkite įrašymą, kai tik kamera rodys vaizdą.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>Nepavyksta sukurti aplanko %1. Patikrinkite, ar jo diskas prijungtas ir į jį galima rašyti, tada bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>Vaizdo įrašas %1 dar nerodo vaizdo, todėl neįrašomas. Patikrinkite, ar kamera transliuoja, tada vėl pradėkite įrašymą.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>EO</source>
        <translation>EO</translation>
    </message>
    <message>
        <source>total</source>
        <translation>iš viso</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Mo/s</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Nuostatos</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>Infraraudonųjų spindulių kamera</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>Vaizdas vaizde</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Vairasvirtė</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Žemėlapis</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>Medija</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Užfiksuoti</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Gimball</source>
        <translation>Gimbalas</translation>
    </message>
    <message>
        <source>Drift kill</source>
        <translation>Dreifo kompensavimas</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Priverstinis</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>Susietas priartinimas</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Lazerinis žymeklis</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>Užtaisyti lazerį</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>ŠŪVIS</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>Lazerinis tolimatis</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>Matavimo tipas</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>max</source>
        <translation>maks.</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kameros nuostatos</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokusavimas</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>Dienos kamera</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Rankinis</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatinis</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>Pakeitus priartinimą</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Platus dinaminis diapazonas</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>ICR filtras</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>Nakties kamera</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>NUC tipas</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>Balta karšta</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>Juoda karšta</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>Pasirinktinė paletė</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>Vaizdo apdorojimas</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizavimas</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Diena</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Naktis</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stiliai</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>Navigacijos nuostatos</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>Navigacijos režimas: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  Kita</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>Lazerinis taikinio žymiklis</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>Impulsų kodas:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Užtaisyti</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>+10s</source>
        <translation>+10s</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Šūvis</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stabdyti</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Vairasvirtė</translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation>Posūkio greitis</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>Pokrypio greitis</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>Apversti valdymą</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Sekimas</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>Rėmelio plotis</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>Rėmelio aukštis</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Įrašymas</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>Vietoje</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>Ferrolt įrenginyje</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STABDYTI</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC IR objektyvo + gimbalo</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC IR objektyvo</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC gimbalo</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>Auto 1hz</source>
        <translation>Auto 1hz</translation>
    </message>
    <message>
        <source>Auto 4hz</source>
        <translation>Auto 4hz</translation>
    </message>
    <message>
        <source>Auto 10hz</source>
        <translation>Auto 10hz</translation>
    </message>
    <message>
        <source>Auto 20hz</source>
        <translation>Auto 20hz</translation>
    </message>
    <message>
        <source>Fire 15s</source>
        <translation>Šūvis 15 s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>Šūvis 25 s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>Šūvis 35 s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>Šūvis 50 s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>Nepavyko įrašyti valdymo nuostatų į %1. Atlaisvinkite vietos diske arba leiskite rašyti į failą; reikšmės lieka valdikliuose ir bus įrašytos kito pakeitimo metu.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nuostatos</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>Pasirinkite žurnalo failą</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>Tekstiniai failai (*.txt);;Visi (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>Derinimo konsolė - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>Filtruoti kategorijas...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>Įjungti viską</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>Išjungti viską</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Automatinis slinkimas</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>Įrašyti į failą</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>Žurnalo failo kelias</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>MB/seansą</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Įjungta</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP prievadas užimtas</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>UDP prievadą %1 jau naudoja:
%2

Ar norite uždaryti šiuos procesus ir bandyti dar kartą?</translation>
    </message>
</context>
<context>
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>Naujinimas</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>Pasirinktam įrenginiui nerastas IP adresas.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>Naujinimo manifestas dar nepasiekiamas.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>Suderinamo naujinimo paketo nerasta.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigūracija</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Prisijungimas prie tinklo</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>Įrenginio adresas %1 nėra IPv4 adresas: prie jo tinklo prisijungti negalima.</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - Konfigūracija</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>Šalinti šį failą</translation>
    </message>
</context>
<context>
    <name>FerroltConfig</name>
    <message>
        <source>Ferrolt</source>
        <translation>Ferrolt</translation>
    </message>
</context>
<context>
    <name>Gamepad::ActionToolBox</name>
    <message>
        <source>Action</source>
        <translation>Veiksmas</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;numatytasis&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Be pavadinimo&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>Valdiklių nėra</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Atžymėti</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Pasirinkti</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Konfigūruoti</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>Sąsaja: prijungta</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>Sąsaja: jungiamasi</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>Sąsaja: atjungta</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>Įkeliama</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>Nepavyksta įkelti konfigūracijos: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>Konfigūracijos formatas neatpažintas.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Paveikslėliai</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>Naujas pultas</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>Pulto pavadinimas:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>Pasirinkite pulto paveikslėlį</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Susiejimas</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>Šis pultas jau susietas su kitu profiliu.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Kūrimas</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Pervardyti</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Naujas pavadinimas:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>Nepavyksta įrašyti meta.json: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>Pasirinkite naują paveikslėlį</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Paveikslėlis</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dubliuoti</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>Ištrinti „%1“?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>Naujas…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Pervardyti…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>Keisti paveikslėlį…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>Visiška aprėptis</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>Visi šiuo metu prijungti pultai jau susieti su profiliu.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>„%1“ jau susietas su kitu profiliu.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>Pulto susiejimas</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>Visi prijungti pultai jau susieti.
Galite sukurti profilį be pulto ir susieti jį vėliau.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>Pasirinkite pultą susiejimui:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>Aptiktas gaidukas</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>Šis gaidukas siunčia ašį (%1) ir mygtuką (%2).
Kurį norite naudoti?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>Naudoti ašį (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>Naudoti mygtuką (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>Įsiminti „%1“</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>Nepavyksta įrašyti %1</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>Nepavyksta įrašyti numatytosios konfigūracijos: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>Nepavyko įrašyti priskyrimo: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (kopija)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>Nepavyksta nukopijuoti konfigūracijos.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>Nepavyko nukopijuoti priskyrimo: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>Nepavyko įrašyti konfigūracijos: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>Nepavyko įrašyti priskyrimo: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>Nepavyko įrašyti meta.json: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>Nepilnas įrašymas į %1</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>Nepavyksta atverti %1</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>ne objektas</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>Netinkamas JSON faile %1 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>Nepavyksta nukopijuoti paveikslėlio %1 į %2</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>Nepavyko įrašyti paveikslėlio %1 (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>Nėra
paveikslėlio</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>Tuščia perdanga.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Importuoti…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Įdėti</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Eksportuoti…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>PNG momentinė nuotrauka…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>PNG momentinės nuotraukos (visos)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuoti</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>Šis profilis susietas su pultu. Kopijuoti ir įdėti galima tik nesusietus profilius.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>Eksportuoti pultą</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Talvek konfigūracija (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>Eksportuoti nepavyko: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>Importuoti pultą</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Talvek konfigūracija (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>failas per didelis</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>Šis failas susietas su pultu. Įdėti ir importuoti leidžiama tik nesusietiems profiliams.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>Nepavyksta importuoti šio failo.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>Šis profilis susietas su „%1“. Kopijuoti ir įdėti galima tik nesusietus profilius.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>Iškarpinėje nėra tinkamos Talvek konfigūracijos.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>Iškarpinėje nerasta Talvek konfigūracijos.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>Šis profilis susietas su pultu. Įdėti leidžiama tik nesusietiems profiliams.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>Nepavyksta sukurti pulto iš duomenų.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>Eksportuoti PNG momentinę nuotrauką</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG paveikslėliai (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>PNG momentinė nuotrauka</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>Nepavyksta padaryti momentinės nuotraukos: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>Nepavyko įrašyti PNG: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>Tuščias išvesties aplankas.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>Nepavyksta įrašyti dabartinės konfigūracijos.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>Nepavyksta sukurti aplanko: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>Pasirinkite aplanką momentinėms nuotraukoms</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>PNG momentinės nuotraukos</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>Nepavyksta padaryti momentinių nuotraukų.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>Padaryta momentinių nuotraukų: %1
Klaidos:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>Padaryta momentinių nuotraukų: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>Netinkami iškarpinės duomenys (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>per dideli</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>Netikėtas tipas iškarpinėje.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>Importuotas pultas</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>Nepavyko įrašyti PNG</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>Nepavyko įrašyti paveikslėlio: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>Nepavyko įrašyti overlay.json: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>Nepavyko įrašyti meta.json: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>Adresas nerastas</translation>
    </message>
</context>
<context>
    <name>HandsetComPlugin</name>
    <message>
        <source>Gamepad</source>
        <translation>Pultas</translation>
    </message>
</context>
<context>
    <name>HardRecording</name>
    <message>
        <source>Le disque est plein : l&apos;enregistrement %1 s&apos;est arrêté.</source>
        <translation>Diskas pilnas: įrašas %1 sustabdytas.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>Įrašas %1 sustabdytas: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>Užrakto, kuris leidžia veikti tik vienam programos egzemplioriui, ten sukurti nepavyksta.
Paleidimas atšauktas.</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 jau veikia</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>Veikia kitas %1 egzempliorius.
Ar norite jį uždaryti ir paleisti šį egzempliorių?</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>Nepavyksta uždaryti kito egzemplioriaus.
Paleidimas atšauktas.</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>Veiksmas</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>Pridėti žymę čia</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>Įkelti funkcijas (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>Eksportuoti priskyrimą JSON formatu...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>Įkelti funkcijas (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkcijos</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>Faile %1 nerastas &apos;ref&apos; masyvas</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>Įkelta funkcijų: %1</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>Eksportuoti priskyrimą JSON formatu</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>Eksportuoti priskyrimą</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>Nepavyko nuskaityti %1: jis išsaugotas kaip %2.</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>Priskyrimas eksportuotas į %1</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>Naujas raktas…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>Reikšmė (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>Laisva savybė</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Naujas įrašas</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>Raktas: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Élément %1</source>
        <translation>Elementas %1</translation>
    </message>
</context>
<context>
    <name>LinkerDeviceModel</name>
    <message>
        <source>Liste des équipements</source>
        <translation>Įrenginių sąrašas</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Įrenginių failas %1 neskaitomas: jis atidėtas kaip %2, o sąrašas pradedamas tuščias.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Įrenginių failas %1 neskaitomas ir jo nepavyko atidėti: sąrašas pradedamas tuščias.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>aplanko %1 sukurti nepavyksta.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>Nepavyko įrašyti įrenginių sąrašo: %1

Kol to padaryti nepavyks, jo pakeitimai (pašalinti įrenginiai, pavadinimai, pasirinkimas) bus prarasti uždarius programą.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>Pultų sąrašas</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Pultų failas %1 neskaitomas: jis atidėtas kaip %2, o sąrašas pradedamas tuščias.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Pultų failas %1 neskaitomas ir jo nepavyko atidėti: sąrašas pradedamas tuščias.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>Pridėti eilutę</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Šalinti pasirinkimą</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Naujas įrašas</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>Etiketė:</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>Aplankas %1 skirtas tik skaityti.</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>Prieiga prie aplanko %1 uždrausta.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>Aplanko %1 diskas pilnas.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>Nepavyko sukurti failo %1.</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>Registruotis</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Prisijungti</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Basculer plein écran</source>
        <translation>Perjungti viso ekrano režimą</translation>
    </message>
</context>
<context>
    <name>ManetteConfigurationWidget</name>
    <message>
        <source>Gamepad</source>
        <translation>Pultas</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigūracija</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Priskyrimas</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>Veiksmų kūrimo įrankis</translation>
    </message>
</context>
<context>
    <name>MapCatalogPage</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cartes (Map)</source>
        <translation>Žemėlapiai</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>URL nuoroda</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Naujas</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>Pridėti / Atnaujinti</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>Neprisijungus naudojamos zonos</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>Žemėlapis / Zona</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Mastelis</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>Plytelės</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Dydis</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Atnaujinti</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
</context>
<context>
    <name>MapConfig</name>
    <message>
        <source>Zones off-ligne</source>
        <translation>Neprisijungus naudojamos zonos</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Import offline map</source>
        <translation>Importuoti žemėlapį naudojimui neprisijungus</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>Mastelis %1  ·  zonų: %2  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>Nežinomas žemėlapis</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Mastelis %1</translation>
    </message>
    <message>
        <source>X %1-%2  ·  Y %3-%4  ·  Zoom %5</source>
        <translation>X %1-%2  ·  Y %3-%4  ·  Mastelis %5</translation>
    </message>
    <message>
        <source>Zones offline (%1) - %2 tuiles - %3</source>
        <translation>Neprisijungus naudojamos zonos (%1) - plytelių: %2 - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>Ištrinti pasirinkimą</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>Eksportuoti kaip .pirrak</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>Importuoti .pirrak</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>Ištrinti visas zonas z%1</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>Eksportuoti zonas kaip .pirrak</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>.pirrak eksportuoti nepavyko</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>Importuoti .pirrak zonas</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>Neimportuota jokia zona</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Pirrak failas (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>.pirrak eksportas: atsisiunčiamos trūkstamos plytelės...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>Žemėlapis Nr. %1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Mastelis %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>Plytelės: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>Aukščio duomenys: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>Aukščio duomenys: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>Dydis: %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>Atsisiuntimas baigtas.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>Atsisiunčiama %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>Nepavyksta įrašyti į %1.</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>Nepavyko pradėti atsisiuntimo.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Atsisiųsti nepavyko: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Pervardyti</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>Atlikta.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>Įkėlimas baigtas.</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>MEDIJOS NARŠYKLĖ</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>NUOTOLINĖ SAUGYKLA</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>NUOTOLINIS</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Įdėti</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Atnaujinti</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>Nuotolinis kelias…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>Pakeista</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Dydis</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Aplankas</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Medija</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Failas</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>Ar tikrai norite ištrinti šiuos elementus?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Naujas pavadinimas:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Įrašyti medijos failą</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Pasirinkite atsisiuntimo aplanką</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Įrašyti kaip</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>Nepasirinktas joks įrenginys</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Jungiamasi...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Prisijungti nepavyko: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Seansas baigėsi</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>laikinojo failo sukurti nepavyksta: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>į laikinąjį failą įrašyti nepavyksta: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>%1 nėra atsisiuntimo</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>Prisijungimas prie tinklo - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Prisijungimas prie tinklo</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Įrenginys: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>Sąsaja: &lt;nežinoma&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Sąsaja: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Taikyti</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Nepavyko: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>nėra tinklo sąsajos pavadinimu %1.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>Nepavyko paprašyti teisių padidinimo.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>Nepavyko paleisti tinklo įrankio.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>Borto kompiuterio paskyra:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>API el. paštas</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>API slaptažodis</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>sudo slaptažodis</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Jungiamasi…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Prisijungta</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>Prisijungimas atmestas: įveskite borto kompiuterio API el. paštą ir slaptažodį</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>Prisijungimas atmestas: patikrinkite API el. paštą ir slaptažodį (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>Borto kompiuteris neatsako: patikrinkite jo adresą ir tinklą (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>Seansas baigėsi: jungiamasi iš naujo…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>Įkeliama rengyklė…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>Paketas:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versija:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Pakeitimų žurnalas</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>Sistemos informacija:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>Diegimo programos informacija</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Naujinimas</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Parašas:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nėra</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Įkelti</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Būsena:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Jungiamasi…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Prisijungta</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Atsijungta</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>Pasirinkite .deb paketą</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>Netinkamas failo pavadinimas</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>.deb failo pavadinime negali būti tarpų.
Pervardykite jį ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>Įkeliamas paketas…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ Įkėlimas baigtas</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>Galiojantis</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>Negaliojantis</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 Yra naujinimas</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ Jau atnaujinta</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Diegiama...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ Įdiegta sėkmingai</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ Įdiegti nepavyko</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Jungiamasi iš naujo…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>Seansas baigėsi</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>Prisijungimas atmestas: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>Įkėlimas jau vyksta</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>Nepavyko pradėti įkėlimo</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Atšaukta</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>Diegimo programos parašas neteisingas — diegimas nutrauktas.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>Neteisinga slaptoji frazė — diegimas nutrauktas.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>Netinkamas parašas</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>Diegimo programos parašas neteisingas.
Jei žinote slaptąją frazę, galite diegti priverstinai.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>Reikia slaptosios frazės</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>Norėdami tęsti, įveskite slaptąją frazę:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>Diegimas atšauktas</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>Borto kompiuterio gautas paketas nėra tas, kuris buvo išsiųstas (dydis arba maiša)</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Papildinio pavadinimas</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Ieškoti:</translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Atšaukti</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Taip</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Ne</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation>UDP prievadas %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>Nepavyksta susieti UDP prievado.</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>Procesų uždarymas atmestas.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>Nepavyksta uždaryti visų procesų. UDP prievadas %1 vis dar užimtas.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>UDP prievadas %1 vis dar užimtas.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP prievadas užimtas</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>NAUJ</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Be pavadinimo&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Nėra vaizdo</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: prijungta</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: jungiamasi</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: atjungta</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>Yra naujinimas</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>Yra naujinimas: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
Dabartinė: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Atžymėti</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pasirinkti</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atnaujinti</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Atnaujinti į %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nuostatos</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigūracija</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Prisijungimas prie tinklo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Paleisti iš naujo</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>Tinklas: kitas potinklis</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: nepavyko susieti UDP</translation>
    </message>
    <message>
        <source>min: %1</source>
        <translation>min.: %1</translation>
    </message>
    <message>
        <source>max: %1</source>
        <translation>maks.: %1</translation>
    </message>
    <message>
        <source>def: %1</source>
        <translation>numat.: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Nepavyksta atverti %1</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>Netinkamas JSON faile %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Nepavyksta įrašyti %1</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>Ten esančio failo nepavyko nei nuskaityti, nei atidėti kaip %1.</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>Atskirti / Vėl prijungti</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>Ši reikšmė neatitinka parametro tipo (%1): ji nebus išsiųsta.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>Nepilna arba už ribų esanti reikšmė: ji nebus išsiųsta.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>reikšmė</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>tiesa arba netiesa</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>sveikasis skaičius</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>dešimtainis skaičius</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>tekstas</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>baitų sąrašas</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>tiesa arba netiesa reikšmių sąrašas</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>sveikųjų skaičių sąrašas</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>dešimtainių skaičių sąrašas</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>tekstų sąrašas</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Nepavyksta prisijungti prie grupės %1 aktyviose sąsajose.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) nepavyko: %2</translation>
    </message>
    <message>
        <source>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</source>
        <translation>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</source>
        <translation>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH envoi échoué: %1</source>
        <translation>[SSDP] Nepavyko išsiųsti M-SEARCH: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogas</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Naudotojo vardas</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vardas</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Pavardė</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>Bent 6 simboliai </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>Slaptažodžiai nesutampa</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Naudotojas</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Kūrėjas</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administratorius</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Registruotis</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Sukurti paskyrą</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>Trūksta laukų</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>Įveskite naudotojo vardą ir slaptažodį.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>Prisijungti nepavyko</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>Neteisingas naudotojo vardas arba slaptažodis.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Šis naudotojo vardas jau užimtas.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>Slaptažodį turi sudaryti bent 6 simboliai.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>Vidinė klaida įrašant paskyrą.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>Administratoriaus patvirtinimas atmestas.</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>Negalima patikrinti jokios paskyros.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>Nėra administratoriaus, galinčio patvirtinti Dev arba Admin paskyrą.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>Paskyrų failas buvo neskaitomas: jis atidėtas kaip %1 ir pradėtas naujas failas.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>Paskyrų failas %1 neskaitomas.</translation>
    </message>
</context>
<context>
    <name>SkelvaneSplashScreen</name>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>OPERATIONAL OMBRIX SUITE</source>
        <translation>OMBRIX OPERACINIS RINKINYS</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicijuojama</translation>
    </message>
</context>
<context>
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Laikas (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Jutiklis</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>Platformos kursas (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>Posvyris (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>Pokrypis (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>Jutiklio platuma</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>Jutiklio ilguma</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>Jutiklio aukštis (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>Nuožulnusis atstumas (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>Kadro centro platuma</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>Kadro centro ilguma</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>VMTI taikiniai</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>Rodo derinimo konsolę QLoggingCategory.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>Nuostatų failas %1 iš dalies neskaitomas ir jo nepavyko nukopijuoti: neskaitomos nuostatos bus prarastos kito pakeitimo metu.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>Nuostatų failas %1 iš dalies neskaitomas: kopija išsaugota kaip %2. Neskaitomoms nuostatoms grąžinamos numatytosios reikšmės.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Nuostatos</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>borto kompiuteris adresu %1 neatsakė per %n sekundę</numerusform>
            <numerusform>borto kompiuteris adresu %1 neatsakė per %n sekundes</numerusform>
            <numerusform>borto kompiuteris adresu %1 neatsakė per %n sekundžių</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>Lazeris užtaisytas</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Dérive détectée</source>
        <translation>Aptiktas dreifas</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>CPU apkrova</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>GPU apkrova</translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation>CPU temp.</translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation>GPU temp.</translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation>RAM naudojimas</translation>
    </message>
    <message>
        <source>VDD_IN</source>
        <translation>VDD_IN</translation>
    </message>
    <message>
        <source>VDD_CPU_GPU_CV</source>
        <translation>VDD_CPU_GPU_CV</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Laukiama ryšio...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU vid.</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>Dabar: --</translation>
    </message>
    <message>
        <source>Cursor: --</source>
        <translation>Žymeklis: --</translation>
    </message>
    <message>
        <source>Cursor: %1 s</source>
        <translation>Žymeklis: %1 s</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serijos</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>Sekti tiesiogiai</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>Dabar: %1 s</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Tinklo nuostatos</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Taikyti</translation>
    </message>
    <message>
        <source>IP/CIDR</source>
        <translation>IP/CIDR</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Tinklų sietuvas</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Atsijungta</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>Netinkamas IP/CIDR: %1 (tikimasi adreso su prefiksu, pvz., 192.168.1.10/24)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>Netinkamas tinklų sietuvas: %1 (tikimasi adreso, pvz., 192.168.1.1)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>Netinkamas DNS: %1 (tikimasi kableliais atskirtų adresų, pvz., 1.1.1.1,8.8.8.8)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Neprisijungta</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>Reikia ryšio pavadinimo</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>Tinklo pakeitimų nėra</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>Taikoma tinklo konfigūracija...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>Nepavyko nuskaityti tinklo informacijos</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>Tinklo konfigūracija nepavyko</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>Tinklo konfigūracija pritaikyta</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>Privatus derinimas</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>Laukiama derinimo parametrų...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>Privačių derinimo parametrų nerasta</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Seansas baigėsi</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Prisijungti nepavyko: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>Sistemos žurnalai</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Ferrolt žurnalas</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>Sistemos apkrova</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminalas</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>Corvane žurnalai</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>Terminalas paslėptas</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Prisijungta</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>Sistemos laiko juosta</translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
</context>
<context>
    <name>TaskCardWidget</name>
    <message>
        <source>Tâche</source>
        <translation>Užduotis</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>Užduotis %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dubliuoti</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Perkelti aukštyn</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Perkelti žemyn</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>ActionManager užduotis</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>Užduoties tipas:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Objektas.metodas)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (Qt savybė)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Qt objektas</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>Metodas</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>Savybė</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>Reikšmė (nebūtina)</translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation>deviceType</translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation>stringKey</translation>
    </message>
    <message>
        <source>value</source>
        <translation>reikšmė</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>Taikymas</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>Pagal ID (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>Pagal pavadinimus (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>Užduočių grupė</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>Pridėti užduotį</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>Užduočių nėra.
Spustelėkite +, kad pridėtumėte.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>Nėra aukščio plytelės %1/%2/%3</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>Trūksta Mapbox prieigos rakto</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>Tuščia aukščio plytelė %1/%2/%3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Nepavyksta įrašyti %1</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>Aukščio plytelė %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>Aukščio plytelė %1/%2/%3 nėra plytelės vaizdas</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>Tessera papildinys neteikia geokodavimo.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>Tessera papildinys neteikia maršrutų planavimo.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>Tessera papildinys neteikia vietų paieškos.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>Plytelių variklis nepasiekiamas.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>Nežinomas žemėlapio stilius.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>Netinkamas šaltinio serverio URL.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>Plytelės URL neišspręstas.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>Tuščias tinklo atsakymas.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>Plytelės atsakymas atskirtas.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>Baigėsi plytelės perdavimo laikas: %1 ms nėra duomenų.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>Tušti plytelės duomenys.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>Plytelės perdavimas sustabdytas: %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>Nebeklausyti</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>Klausytis pavadinimo (žalia)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>Deaktyvinti (pilka)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>Aktyvinti (vienas, pilka)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>Apvali forma</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>Ovali forma</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Pervardyti…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>Pervardyti žymę</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Pavadinimas:</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>Nėra naudingosios apkrovos adreso siuntimui</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>Sekti</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>Suderinamo naujinimo paketo nerasta.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>Nepavyko įrašyti seanso į %1: diskas pilnas arba failas skirtas tik skaityti. Kito paleidimo metu bus naudojamas seansas, buvęs prieš šį pakeitimą.</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Atsijungti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>Apie %1</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>Atsijungti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>Paskyrų failą naudoja kita programa. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>Nepavyko įrašyti paskyrų.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>Paskyrų failas %1 neskaitomas ir jo nepavyko atidėti.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Šis naudotojo vardas jau naudojamas.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>Paskyra %1 paskyrų faile %2 sugadinta.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Dev arba Admin paskyrą turi patvirtinti administratorius.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>Sekite mus „LinkedIn“.</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>Nepavyko įrašyti kalbos į %1: ji galioja iki programos uždarymo, o kito paleidimo metu bus naudojama ankstesnė kalba. Atlaisvinkite vietos diske arba leiskite rašyti į failą, tada vėl pasirinkite kalbą.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>Archyvas atmestas: žemėlapis %1 yra už plytelių aplanko ribų</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>Archyvas atmestas: plytelė %1 yra už plytelių aplanko ribų</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>Archyvas atmestas: %1 yra už plytelių aplanko ribų</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>Nepavyksta sukurti aplanko, skirto %1</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>Neprisijungus naudojama zona</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>Nustatykite pavadinimą ir mastelį, tada pradėkite atsisiuntimą.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>Zonos pavadinimas</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>Didžiausias mastelis</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>Taip pat atsisiųsti aukščio duomenis</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>Žemėlapio plytelės</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Laukiama</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>Aukščio duomenys</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Pradėti</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>Pakoreguokite pavadinimą ir pradėkite atsisiuntimą.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Atsisiunčiama...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>Zona paruošta. Uždarykite, kad grįžtumėte į konfigūravimo įrankį.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>Aprėptis ~%1 × %2
Plat. %3 → %4  |  Ilg. %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>įjungta</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>išjungta</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>Papildinio pateikti įverčiai…
Aukščio duomenys: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>Nepavyksta apskaičiuoti įverčių.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>Žemėlapiai: plytelių %1 (~%2)
Aukščio duomenys: plytelių %3 (~%4)
Iš viso apytiksliai: ~%5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 plytelių</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 plytelių</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>Klaida: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 nepavyko</translation>
    </message>
</context>
<context>
    <name>ZoneController</name>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
</context>
</TS>
