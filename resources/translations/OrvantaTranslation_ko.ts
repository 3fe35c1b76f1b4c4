<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (사본)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>동작 추가</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>동작 복제</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>동작 삭제</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>동작 이름</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>예: LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>단계를 정의합니다 (ref + args + when).</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ 단계</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>JSON 가져오기...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>JSON 내보내기...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>인터페이스 새로 고침</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>위젯 다시 검색</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>객체</translation>
    </message>
    <message>
        <source>ObjectName</source>
        <translation>ObjectName</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>클래스</translation>
    </message>
    <message>
        <source>Signaux de l’objet sélectionné</source>
        <translation>선택한 객체의 시그널</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>시그널 (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>원시 데이터</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>선택 항목으로 워크플로 (시그널) 만들기</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>시그널</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>소스 장치 / 패킷 / 키</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>선택한 키로 워크플로 (브리지) 만들기</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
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
        <translation>워크플로 (타이머) 만들기</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>시작 시</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>워크플로 (시작 시) 만들기</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>워크플로</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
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
        <translation>조건 (선택 사항)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>호출에 에지 사용 (브리지)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>transform(...) 식 사용</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>값/식</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>동작 추가</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>동작 제거</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>ActionManager JSON 미리 보기</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>JSON 저장</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>JSON 내보내기</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>쓸 수 없음: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>JSON 열기</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>JSON 가져오기</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>잘못된 파일: %1</translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>사용 가능한 동작</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>동작을 클릭한 다음 버튼을 누르십시오.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>동작 없음</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;에 할당할 버튼을 누르십시오.</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>매핑이 저장되지 않았습니다: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>조건</translation>
    </message>
    <message>
        <source>when</source>
        <translation>시점</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>동작 선택</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;기본값&gt;</translation>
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
        <translation>관리자 확인</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Dev 또는 Admin 계정은 관리자의 확인이 필요합니다.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>관리자 사용자 이름</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>관리자 비밀번호</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>취소</translation>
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
        <translation>프리셋 ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>구성을 장치에 저장 (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>프리셋으로 저장…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>장치에서 다시 불러오기</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>삭제…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>프리셋 폴더 열기</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>프리셋 이름</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>프리셋 이름:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>프리셋 &quot;%1&quot;이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>프리셋을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>프리셋을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>잘못된 로그인 응답</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>자동 업데이트</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>장치에 연결하는 중...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>연결하는 중...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>연결 실패: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>세션이 만료되었습니다.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>이 플랫폼용 패키지가 없습니다.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>패키지 거부됨: 매니페스트에 SHA-256 다이제스트가 없습니다.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>패키지를 다운로드하는 중...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>%1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>다운로드: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>패키지가 매니페스트에 명시된 크기(%1바이트)를 초과합니다</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>로컬 쓰기 오류.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>%1바이트를 받았으나 매니페스트에는 %2바이트로 명시되어 있습니다</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>SHA-256 다이제스트가 매니페스트와 다릅니다</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>연결을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>장치로 업로드하는 중...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>업로드: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>업로드 실패: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>서명을 확인하는 중...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>잘못된 서명: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>설치하는 중...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>설치에 실패했습니다.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>완료.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>Ferrolt 업데이트</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>장치: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>대상 버전: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  연결</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  다운로드</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  업로드</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  검증</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  설치</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>설치 성공</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>업로드 중</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>검증</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>검증</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>%1초 동안 수신된 데이터가 없습니다</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>패키지가 %1바이트를 초과하며 매니페스트에 크기가 없습니다</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>구성 패널:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>지도 구성</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>카메라를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>활성화된 녹화 모드가 없습니다.
설정에서 로컬 또는 Ferrolt 녹화를 활성화하십시오.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>최근 원격</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>선택된 장치 없음</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>미디어로 이동 -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결하는 중...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>로그인 실패: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>세션이 만료됨</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>미디어가 없습니다</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>미디어 저장</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>선택한 미디어를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>페이지 이미지를 캡처할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>녹화할 영상이 없습니다. 카메라에 화면이 나타나면 녹화를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다. 디스크가 연결되어 있고 쓰기 가능한지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>영상 %1에 아직 화면이 없어 녹화되지 않습니다. 카메라가 스트리밍 중인지 확인한 후 녹화를 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>팬</translation>
    </message>
    <message>
        <source>EO</source>
        <translation>EO</translation>
    </message>
    <message>
        <source>total</source>
        <translation>합계</translation>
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
        <translation>설정</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>적외선 카메라</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>화면 속 화면</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>조이스틱</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>지도</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Gimball</source>
        <translation>짐벌</translation>
    </message>
    <message>
        <source>Drift kill</source>
        <translation>드리프트 제거</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>강제</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>줌 연동</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>레이저 포인터</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>레이저 준비</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>발사</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>레이저 거리 측정기</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>측정 유형</translation>
    </message>
    <message>
        <source>min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>주간 카메라</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>줌 변경 시</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>광역 역광 보정</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>ICR 필터</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>야간 카메라</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>NUC 유형</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>화이트 핫</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>블랙 핫</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>사용자 지정 팔레트</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>영상 처리</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>안정화</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>주간</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>야간</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>내비게이션 설정</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>내비게이션 모드: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  기타</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>레이저 조사</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>펄스 코드:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>준비</translation>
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
        <translation>발사</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>조이스틱</translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation>팬 속도</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>틸트 속도</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>명령 반전</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>추적</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>BBox 너비</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>BBox 높이</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>로컬</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>Ferrolt에서</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC 적외선 렌즈 + 짐벌</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC 적외선 렌즈</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC 짐벌</translation>
    </message>
    <message>
        <source>off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Auto 1hz</source>
        <translation>자동 1 Hz</translation>
    </message>
    <message>
        <source>Auto 4hz</source>
        <translation>자동 4 Hz</translation>
    </message>
    <message>
        <source>Auto 10hz</source>
        <translation>자동 10 Hz</translation>
    </message>
    <message>
        <source>Auto 20hz</source>
        <translation>자동 20 Hz</translation>
    </message>
    <message>
        <source>Fire 15s</source>
        <translation>발사 15s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>발사 25s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>발사 35s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>발사 50s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>제어 설정을 %1에 저장할 수 없습니다. 디스크 공간을 확보하거나 파일을 쓰기 가능하게 하십시오. 값은 컨트롤에 남아 있으며 다음 변경 시 저장됩니다.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>로그 파일 선택</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>텍스트 파일 (*.txt);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>디버그 콘솔 - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>카테고리 필터...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>모두 활성화</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>모두 비활성화</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>자동 스크롤</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>파일에 저장</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>로그 파일 경로</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>MB/세션</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>활성화됨</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP 포트 사용 중</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>UDP 포트 %1은(는) 다음 프로세스가 사용 중입니다:
%2

이 프로세스를 닫고 다시 시도하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>선택한 장치의 IP 주소를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>업데이트 매니페스트를 아직 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>호환되는 업데이트 패키지가 없습니다.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>네트워크 참가</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>장치 주소 %1은(는) IPv4 주소가 아니므로 해당 네트워크에 참가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - 구성</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>이 파일 제거</translation>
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
        <translation>동작</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;기본값&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;이름 없음&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>컨트롤 없음</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>인터페이스: 연결됨</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>인터페이스: 연결 중</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>인터페이스: 연결 끊김</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>구성을 불러올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>구성 형식을 인식할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>새 게임패드</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>게임패드 이름:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>게임패드 그림 선택</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>이 게임패드는 이미 다른 프로필에 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>새 이름:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>meta.json을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>새 그림 선택</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>&quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>새로 만들기…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>이름 바꾸기…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>그림 변경…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>모두 연결됨</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>현재 연결된 모든 게임패드가 이미 프로필에 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>&quot;%1&quot;은(는) 이미 다른 프로필에 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>게임패드 연결</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>연결된 모든 게임패드가 이미 연결되어 있습니다.
게임패드 없이 프로필을 만들고 나중에 연결할 수 있습니다.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>연결할 게임패드 선택:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>트리거 감지됨</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>이 트리거는 축(%1)과 버튼(%2)을 보냅니다.
어느 것을 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>축 사용 (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>버튼 사용 (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>&quot;%1&quot;에 대해 기억</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>기본 구성을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>매핑을 쓰지 못했습니다: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (사본)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>구성을 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>매핑을 복사하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>구성을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>매핑을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>meta.json을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>%1에 대한 쓰기가 완료되지 않았습니다</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>객체가 아닙니다</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>%1의 JSON이 잘못되었습니다 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>그림 %1을(를) %2(으)로 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>그림 %1을(를) 쓰지 못했습니다 (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>그림
없음</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>오버레이가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>가져오기…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>내보내기…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>PNG 스냅샷…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>PNG 스냅샷 (전체)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>이 프로필은 게임패드에 연결되어 있습니다. 복사와 붙여넣기는 연결되지 않은 프로필에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>게임패드 내보내기</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Talvek 구성 (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>내보내기 실패: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>게임패드 가져오기</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Talvek 구성 (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>이 파일은 게임패드에 연결되어 있습니다. 붙여넣기와 가져오기는 연결되지 않은 프로필에서만 허용됩니다.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>이 파일을 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>이 프로필은 &quot;%1&quot;에 연결되어 있습니다. 복사와 붙여넣기는 연결되지 않은 프로필 전용입니다.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>클립보드에 유효한 Talvek 구성이 없습니다.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>클립보드에서 Talvek 구성을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>이 프로필은 게임패드에 연결되어 있습니다. 붙여넣기는 연결되지 않은 프로필에서만 허용됩니다.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>데이터로 게임패드를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>PNG 스냅샷 내보내기</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG 이미지 (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>PNG 스냅샷</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>스냅샷을 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>PNG 저장 실패: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>출력 폴더가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>현재 구성을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>스냅샷 폴더 선택</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>PNG 스냅샷</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>스냅샷을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>만든 스냅샷: %1
오류:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>만든 스냅샷: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>잘못된 클립보드 데이터 (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>너무 큼</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>클립보드의 형식이 예상과 다릅니다.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>가져온 게임패드</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>PNG 저장 실패</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>그림 쓰기 실패: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>overlay.json 쓰기 실패: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>meta.json 쓰기 실패: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>주소를 찾을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>HandsetComPlugin</name>
    <message>
        <source>Gamepad</source>
        <translation>게임패드</translation>
    </message>
</context>
<context>
    <name>HardRecording</name>
    <message>
        <source>Le disque est plein : l&apos;enregistrement %1 s&apos;est arrêté.</source>
        <translation>디스크가 가득 찼습니다: 녹화 %1이(가) 중지되었습니다.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>녹화 %1이(가) 중지되었습니다: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>프로그램을 단일 인스턴스로 유지하는 잠금을 그곳에 만들 수 없습니다.
시작이 취소되었습니다.</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1이(가) 이미 실행 중입니다</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>%1의 다른 인스턴스가 실행 중입니다.
그 인스턴스를 닫고 이 인스턴스를 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>다른 인스턴스를 닫을 수 없습니다.
시작이 취소되었습니다.</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>여기에 마커 추가</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>함수 불러오기 (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>매핑 JSON 내보내기...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>함수 불러오기 (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>함수</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>%1에서 &apos;ref&apos; 배열을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>함수 %1개를 불러왔습니다</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>매핑 JSON 내보내기</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>매핑 내보내기</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>%1을(를) 읽을 수 없습니다: %2(으)로 보관합니다.</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>매핑을 %1(으)로 내보냈습니다</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>새 키…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>값 (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>자유 속성</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>새 항목</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>키: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Élément %1</source>
        <translation>항목 %1</translation>
    </message>
</context>
<context>
    <name>LinkerDeviceModel</name>
    <message>
        <source>Liste des équipements</source>
        <translation>장치 목록</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>장치 파일 %1을(를) 읽을 수 없습니다: %2(으)로 따로 보관했으며 목록은 비어 있는 상태로 시작합니다.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>장치 파일 %1을(를) 읽을 수 없고 따로 보관할 수도 없습니다: 목록은 비어 있는 상태로 시작합니다.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>장치 목록을 저장할 수 없습니다: %1

저장할 수 없는 동안에는 변경 사항(제거한 장치, 이름, 선택)이 프로그램을 닫을 때 사라집니다.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>게임패드 목록</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>게임패드 파일 %1을(를) 읽을 수 없습니다: %2(으)로 따로 보관했으며 목록은 비어 있는 상태로 시작합니다.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>게임패드 파일 %1을(를) 읽을 수 없고 따로 보관할 수도 없습니다: 목록은 비어 있는 상태로 시작합니다.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>줄 추가</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>선택 항목 제거</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>새 항목</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>레이블:</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>폴더 %1은(는) 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>폴더 %1에 대한 액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>폴더 %1의 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>파일 %1을(를) 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>가입</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>로그인</translation>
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
        <translation>전체 화면 전환</translation>
    </message>
</context>
<context>
    <name>ManetteConfigurationWidget</name>
    <message>
        <source>Gamepad</source>
        <translation>게임패드</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>매핑</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>동작 디자이너</translation>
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
        <translation>지도</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>URL 링크</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>추가 / 업데이트</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>오프라인 구역</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>지도 / 구역</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>줌</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>타일</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>구역 %1</translation>
    </message>
</context>
<context>
    <name>MapConfig</name>
    <message>
        <source>Zones off-ligne</source>
        <translation>오프라인 구역</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>오프라인 지도 가져오기</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>줌 %1  ·  구역 %2개  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>알 수 없는 지도</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>줌 %1</translation>
    </message>
    <message>
        <source>X %1-%2  ·  Y %3-%4  ·  Zoom %5</source>
        <translation>X %1-%2  ·  Y %3-%4  ·  줌 %5</translation>
    </message>
    <message>
        <source>Zones offline (%1) - %2 tuiles - %3</source>
        <translation>오프라인 구역 (%1) - 타일 %2개 - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>선택 항목 삭제</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>.pirrak(으)로 내보내기</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>.pirrak 가져오기</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>z%1 구역 모두 삭제</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>구역을 .pirrak(으)로 내보내기</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>.pirrak 내보내기 실패</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>.pirrak 구역 가져오기</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>가져온 구역 없음</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Pirrak 파일 (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>.pirrak 내보내기: 누락된 타일을 다운로드하는 중...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>지도 #%1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>줌 %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>타일: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>고도: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>고도: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>크기: %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>%1 다운로드 중 (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>다운로드를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>완료.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>업로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>미디어 탐색기</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>원격 저장소</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>원격</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>원격 경로…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>이 항목들을 정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>새 이름:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>미디어 저장</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>다운로드 폴더 선택</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>다른 이름으로 저장</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>선택된 장치 없음</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결하는 중...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>로그인 실패: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>세션이 만료됨</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>임시 파일을 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>임시 파일에 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>%1에 다운로드가 없습니다</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>네트워크 참가 - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>네트워크 참가</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>장치: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>인터페이스: &lt;알 수 없음&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>인터페이스: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>이름이 %1인 네트워크 인터페이스가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>권한 상승을 요청하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>네트워크 도구를 시작하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>온보드 컴퓨터 계정:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>API 이메일</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>API 비밀번호</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>sudo 비밀번호</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>연결하는 중…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>로그인 거부됨: 온보드 컴퓨터의 API 이메일과 비밀번호를 입력하십시오</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>로그인 거부됨: API 이메일과 비밀번호를 확인하십시오 (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>온보드 컴퓨터의 응답이 없습니다: 주소와 네트워크를 확인하십시오 (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>세션 만료됨: 다시 연결하는 중…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>편집기를 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>패키지:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>변경 기록</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>시스템 정보:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>설치 프로그램 정보</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>서명:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>연결하는 중…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>.deb 패키지 선택</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>잘못된 파일 이름</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>.deb 파일 이름에는 공백이 없어야 합니다.
이름을 바꾼 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>패키지를 업로드하는 중…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ 업로드 완료</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>유효</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 업데이트 있음</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ 이미 최신 상태입니다</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>설치하는 중...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ 설치 성공</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ 설치 실패</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>다시 연결하는 중…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>세션이 만료됨</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>로그인 거부됨: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>이미 업로드가 진행 중입니다</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>업로드를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>설치 프로그램 서명이 올바르지 않습니다 — 설치가 중단되었습니다.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>매직 문구가 올바르지 않습니다 — 설치가 중단되었습니다.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>잘못된 서명</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>설치 프로그램 서명이 올바르지 않습니다.
매직 문구를 알고 있다면 설치를 강제할 수 있습니다.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>매직 문구 필요</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>계속하려면 매직 문구를 입력하십시오:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>설치가 취소되었습니다</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>온보드 컴퓨터가 받은 패키지가 보낸 패키지와 다릅니다 (크기 또는 다이제스트)</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>플러그인 이름</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>검색:</translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>아니요(&amp;N)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation>UDP 포트 %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>UDP 포트를 바인딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>프로세스 종료가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>모든 프로세스를 닫을 수 없습니다. UDP 포트 %1이(가) 아직 사용 중입니다.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>UDP 포트 %1이(가) 아직 사용 중입니다.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP 포트 사용 중</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>UPD</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;이름 없음&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>영상 없음</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: 연결됨</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: 연결 중</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: 연결 끊김</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>업데이트 있음</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>업데이트 있음: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
현재: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>%1(으)로 업데이트</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>네트워크 참가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>네트워크: 다른 서브넷</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: UDP 바인딩 실패</translation>
    </message>
    <message>
        <source>min: %1</source>
        <translation>최소: %1</translation>
    </message>
    <message>
        <source>max: %1</source>
        <translation>최대: %1</translation>
    </message>
    <message>
        <source>def: %1</source>
        <translation>기본: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>%1의 JSON이 잘못되었습니다 (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>그곳에 있던 파일을 읽을 수 없고 %1(으)로 따로 보관할 수도 없습니다.</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>분리 / 다시 도킹</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>이 값은 매개변수 유형(%1)에 맞지 않아 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>값이 불완전하거나 범위를 벗어나 전송되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>값</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>true 또는 false</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>정수</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>소수</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>바이트 목록</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>true 또는 false 목록</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>정수 목록</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>소수 목록</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>텍스트 목록</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Cannot join group %1 on the active interfaces.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) failed: %2</translation>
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
        <translation>[SSDP] M-SEARCH sending failed: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>성</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>6자 이상 </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>두 비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Dev</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>가입</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>계정 만들기</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>누락된 항목</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>사용자 이름과 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>로그인 실패</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>사용자 이름 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>이 사용자 이름은 이미 사용 중입니다.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>비밀번호는 6자 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>계정을 저장하는 중 내부 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>관리자 확인이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>확인할 수 있는 계정이 없습니다.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>Dev 또는 Admin 계정을 확인할 관리자가 없습니다.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>계정 파일을 읽을 수 없습니다: %1(으)로 따로 보관하고 새 파일을 만들었습니다.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>계정 파일 %1을(를) 읽을 수 없습니다.</translation>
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
        <translation>OPERATIONAL OMBRIX SUITE</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>초기화 중</translation>
    </message>
</context>
<context>
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>시각 (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>플랫폼 방위 (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>피치 (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>롤 (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>센서 위도</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>센서 경도</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>센서 고도 (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>경사 거리 (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>화면 중심 위도</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>화면 중심 경도</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>VMTI 표적</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>QLoggingCategory 디버그 콘솔을 표시합니다.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>설정 파일 %1의 일부를 읽을 수 없고 복사할 수도 없습니다: 읽을 수 없는 설정은 다음 변경 시 사라집니다.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>설정 파일 %1의 일부를 읽을 수 없습니다: 사본을 %2(으)로 보관했습니다. 읽을 수 없는 설정은 기본값으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>%1의 온보드 컴퓨터가 %n초 이내에 응답하지 않았습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>레이저 준비됨</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>팬</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>틸트</translation>
    </message>
    <message>
        <source>Dérive détectée</source>
        <translation>드리프트 감지됨</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>CPU 부하</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>GPU 부하</translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation>CPU 온도</translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation>GPU 온도</translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation>RAM 사용량</translation>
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
        <translation>연결을 기다리는 중...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU 평균</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>현재: --</translation>
    </message>
    <message>
        <source>Cursor: --</source>
        <translation>커서: --</translation>
    </message>
    <message>
        <source>Cursor: %1 s</source>
        <translation>커서: %1초</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>계열</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>실시간 따라가기</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>현재: %1초</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>네트워크 설정</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>IP/CIDR</source>
        <translation>IP/CIDR</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>잘못된 IP/CIDR: %1 (192.168.1.10/24와 같이 주소와 접두사가 필요합니다)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>잘못된 게이트웨이: %1 (192.168.1.1과 같은 주소가 필요합니다)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>잘못된 DNS: %1 (1.1.1.1,8.8.8.8과 같이 쉼표로 구분한 주소가 필요합니다)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결되지 않음</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>연결 이름이 필요합니다</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>네트워크 변경 사항 없음</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>네트워크 구성을 적용하는 중...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>네트워크 정보를 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>네트워크 구성 실패</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>네트워크 구성이 적용되었습니다</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>비공개 디버그</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>디버그 매개변수를 기다리는 중...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>비공개 디버그 매개변수가 없습니다</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>세션이 만료됨</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>로그인 실패: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>시스템 로그</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Ferrolt 로그</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>시스템 부하</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>터미널</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>Corvane 로그</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>터미널 숨김</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>시스템 타임라인</translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>작업</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>작업 %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>아래로 이동</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>ActionManager 작업</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>작업 유형:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Object.method)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (Qt 속성)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Qt 객체</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>메서드</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>값 (선택 사항)</translation>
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
        <translation>value</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>지정 방식</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>ID로 (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>이름으로 (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>작업 묶음</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>작업 추가</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>작업이 없습니다.
+를 클릭하여 추가하십시오.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>고도 타일 %1/%2/%3 없음</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>Mapbox 액세스 토큰이 없습니다</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>빈 고도 타일 %1/%2/%3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>고도 타일 %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>고도 타일 %1/%2/%3은(는) 타일 이미지가 아닙니다</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>Tessera 플러그인은 지오코딩을 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>Tessera 플러그인은 경로 탐색을 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>Tessera 플러그인은 장소 검색을 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>타일 엔진을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>알 수 없는 지도 스타일입니다.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>업스트림 URL이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>타일 URL을 확인할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>네트워크 응답이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>타일 응답이 분리되었습니다.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>타일 전송 시간 초과: %1 ms 동안 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>타일 데이터가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>타일 전송이 중지되었습니다: %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>수신 대기 중지</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>이름 수신 대기 (녹색)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>비활성화 (회색)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>활성화 (단일, 회색)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>원형</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>타원형</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>이름 바꾸기…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>마커 이름 바꾸기</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>이름:</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>보낼 페이로드 주소가 없습니다</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>따라가기</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>호환되는 업데이트 패키지가 없습니다.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>세션을 %1에 저장할 수 없습니다: 디스크가 가득 찼거나 파일이 읽기 전용입니다. 다음 시작 시 세션은 이 변경 이전의 세션이 됩니다.</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>계정 파일을 다른 프로그램이 사용 중입니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>계정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>계정 파일 %1을(를) 읽을 수 없고 따로 보관할 수도 없습니다.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>이 사용자 이름은 이미 사용 중입니다.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>계정 %1이(가) 계정 파일 %2에서 손상되었습니다.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Dev 또는 Admin 계정은 관리자의 확인이 필요합니다.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>LinkedIn에서 팔로우하세요.</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>언어를 %1에 저장할 수 없습니다: 프로그램이 끝날 때까지 적용되며, 다음 시작 시에는 이전 언어가 사용됩니다. 디스크 공간을 확보하거나 파일을 쓰기 가능하게 한 후 언어를 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>아카이브 거부됨: 지도 %1이(가) 타일 폴더 밖에 있습니다</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>아카이브 거부됨: 타일 %1이(가) 타일 폴더 밖에 있습니다</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>아카이브 거부됨: %1이(가) 타일 폴더 밖에 있습니다</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>%1의 폴더를 만들 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>오프라인 구역</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>이름과 줌을 설정한 후 다운로드를 시작하십시오.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>구역 이름</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>최대 줌</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>고도도 다운로드</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>지도 타일</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>고도</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>이름을 조정하고 다운로드를 시작하십시오.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>다운로드 중...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>구역이 준비되었습니다. 닫으면 구성 화면으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>범위 약 %1 × %2
위도 %3 → %4  |  경도 %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>활성화됨</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>비활성화됨</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>플러그인이 제공한 추정치…
고도: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>추정치를 계산할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>지도: 타일 %1개 (약 %2)
고도: 타일 %3개 (약 %4)
추정 합계: 약 %5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 타일</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 타일</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2개 실패</translation>
    </message>
</context>
<context>
    <name>ZoneController</name>
    <message>
        <source>Zone %1</source>
        <translation>구역 %1</translation>
    </message>
</context>
</TS>
