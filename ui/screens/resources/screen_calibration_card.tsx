import { Pill } from "../../controls/badges";
import { Button } from "../../controls/button";
import { ConfirmButton } from "../../controls/confirm_button";
import type { Prompt } from "../../controls/confirm_dialog";
import type { Help } from "../../controls/help_popover";
import { Callout, Card, CardHeader, ValueTile } from "../../controls/layout";
import { NoticeList } from "../../controls/notice_list";
import { filmState, hasArea, pointText } from "../../vocabulary/points";
import { type CalibrationProps, clearScreenCalibration, screenState } from "./calibration_state";

const CALIBRATION_HELP: Help = {
  label: "Calibração do Personagem e Tile",
  scope: "Lure e Mira Direcional",
  text: "Tile é 1 quadrado do chão do jogo. Clique primeiro no canto inferior direito do tile do personagem e depois no canto inferior direito do tile à direita. A distância entre os cliques dá o tamanho do tile, e o Trevale subtrai metade do tile em X e Y para achar o centro exato do personagem.",
};

const CLEAR_PROMPT: Prompt = {
  tone: "warning",
  title: "Limpar calibração do Personagem e Tile?",
  description:
    "Lure e Mira Direcional ficarão bloqueados até você calibrar novamente sobre a janela do jogo.",
  confirmLabel: "Limpar calibração",
};

export function ScreenCalibrationCard(props: CalibrationProps & { onSelectWindow: () => void }) {
  const { config, status, onChange, onStartCalibration, onSelectWindow } = props;
  const { player_pos, tile_size_px, client_size } = config.calibration;
  const { calibrating, noWindow } = filmState(status);
  const calibrated = hasArea(client_size);
  const state = screenState(config, status);
  const figures = {
    "Centro Personagem": pointText(player_pos),
    "Tamanho do Tile": `${tile_size_px} px`,
    "Resolução Salva": `${client_size.width} × ${client_size.height}`,
  };

  return (
    <Card>
      <CardHeader
        title="Calibração do Personagem e Tile"
        help={CALIBRATION_HELP}
        badge={<Pill tone={state === "Pronto" ? "emerald" : "amber"}>{state}</Pill>}
        hint="Necessária para o Lure (2 tiles à frente) e Mira Direcional (1 tile nas 8 direções). Marca os cantos inferiores direitos de 2 tiles vizinhos para calcular o tamanho do tile e o centro exato do personagem."
      >
        {calibrated && (
          <ConfirmButton
            size="small"
            disabled={calibrating}
            prompt={CLEAR_PROMPT}
            onConfirm={() => onChange(clearScreenCalibration)}
          >
            Limpar
          </ConfirmButton>
        )}
        <Button
          size="small"
          variant="accent"
          disabled={calibrating || noWindow}
          title={
            noWindow
              ? "Abra o jogo antes de iniciar a calibração"
              : "Abre a película nativa sobre a janela do jogo"
          }
          onClick={() => onStartCalibration("screen_and_tile")}
        >
          {calibrating ? "Calibrando na tela..." : "Calibrar Personagem e Tile"}
        </Button>
      </CardHeader>
      {noWindow && (
        <Callout tone="amber">
          Abra a janela do jogo para iniciar a calibração.{" "}
          <button type="button" className="font-semibold underline hover:text-white" onClick={onSelectWindow}>
            Conferir janela-alvo
          </button>
        </Callout>
      )}
      <NoticeList codes={["screen_resized", "lure_not_calibrated"]} />
      <div className="grid gap-2 @min-[480px]:grid-cols-3">
        {Object.entries(figures).map(([label, figure]) => (
          <ValueTile label={label}>{calibrated ? figure : "—"}</ValueTile>
        ))}
      </div>
    </Card>
  );
}
