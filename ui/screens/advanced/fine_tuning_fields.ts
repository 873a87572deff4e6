import type { FineTuningConfig } from "../../bridge/config";
import type { Range } from "../../controls/number_text";

export type FineTuningGroupId = "tempos" | "animacoes" | "fisica";

export interface FineTuningField {
  key: keyof FineTuningConfig;
  label: string;
  /** The range is the one that the host enforces on saving. */
  input: Range & { step: number; unit: "ms" | "voltas" | "%" };
  scope: string;
  hint: string;
  help: string;
  tip?: string;
}

interface FineTuningGroup {
  description: string;
  badge?: string;
  warning?: string;
  sections: { title: string; subtitle: string; fields: FineTuningField[] }[];
}

export const FineTuningFieldTable: Record<FineTuningGroupId, FineTuningGroup> = {
  tempos: {
    description:
      "Tempos universais de envio de teclado em milissegundos. Tempos de Lure e Guild Daily ficam na aba Recursos.",
    sections: [
      {
        title: "Envio de teclas (global)",
        subtitle: "Usados em todas as sequências automáticas do Trevale.",
        fields: [
          {
            key: "key_hold_ms",
            label: "Tempo segurando cada tecla",
            input: { min: 0, max: 500, step: 5, unit: "ms" },
            scope: "Todos os modos",
            hint: "Duração entre apertar e soltar uma tecla de ação.",
            help: "Quanto tempo (ms) cada tecla de ação fica pressionada entre apertar e soltar (tanto com o jogo em foco quanto em 2º monitor). Não afeta o movimento WASD.",
            tip: "Aumente para 35–50 ms se o jogo perder teclas em PCs carregados ou em 2º monitor.",
          },
          {
            key: "step_gap_ms",
            label: "Intervalo entre teclas seguidas",
            input: { min: 0, max: 5000, step: 5, unit: "ms" },
            scope: "Todos os modos",
            hint: "Espera entre uma tecla e a próxima com o Pokémon já fora.",
            help: "Espera mínima (ms) entre duas teclas consecutivas em qualquer sequência automática: Combo Simples, preparo das Rotações (Pokestop → Medicine → Combo, Pokestop → Poção), Ações Compostas e Pokestop ao desligar o Lure. Nunca fica abaixo do tempo segurando cada tecla.",
            tip: "Padrão 50 ms (medido em 0 ms mínimo + 50 ms de garantia). Aumente se o jogo engolir a segunda tecla.",
          },
        ],
      },
    ],
  },
  animacoes: {
    description:
      "Esperas reais executadas pelo macro entre chamadas, combos e skills nas Rotações 2-2-2 e 1,5.",
    badge: "Rotações 2-2-2 e 1,5",
    sections: [
      {
        title: "Troca e saída da Pokébola",
        subtitle: "Esperas ao chamar um Pokémon novo para campo e proteção de clique duplo.",
        fields: [
          {
            key: "sleep_after_switch_ms",
            label: "Espera para o Pokémon sair da Ball",
            input: { min: 0, max: 15000, step: 50, unit: "ms" },
            scope: "Rotações 2-2-2 e 1,5",
            hint: "Aguarda o Pokémon aceitar comandos após a chamada.",
            help: "Tempo que o macro aguarda após apertar a tecla de chamada até o Pokémon aparecer em campo e aceitar ações (Pokestop e Poção na troca de time, Combo do Secundário/Finalizador ou entrada do Meio/Emprestado). Abaixo de ~550 ms o servidor ignora o Pokestop. Não confundir com o tempo de CD congelado no Motor de Cooldown.",
            tip: "Padrão 600 ms (medido em 550 ms mínimo + 50 ms de garantia). Aumente para 650–750 ms se o ping estiver alto e o Pokémon ainda andar após entrar.",
          },
          {
            key: "team_switch_debounce_ms",
            label: "Bloqueio de duplo clique na troca",
            input: { min: 0, max: 5000, step: 50, unit: "ms" },
            scope: "Rotações 2-2-2 e 1,5",
            hint: "Ignora novos apertos de troca logo após trocar de time.",
            help: "Janela mínima (ms) após uma troca de time em que novos apertos de troca são ignorados, evitando pular um time inteiro se você apertar o botão duas vezes sem querer.",
            tip: "Aumente se costuma pular time acidentalmente; diminuir não acelera o farm normal.",
          },
        ],
      },
      {
        title: "Esperas após combos (2-2-2 e 1,5)",
        subtitle: "Tempo para as skills terminarem de sair antes de recolher ou liberar a troca.",
        fields: [
          {
            key: "sleep_after_tank_combo_ms",
            label: "Espera após combo do Tank / Abre",
            input: { min: 0, max: 15000, step: 50, unit: "ms" },
            scope: "Rotações 2-2-2 e 1,5",
            hint: "Aguarda o 1º combo terminar antes de chamar o próximo Pokémon.",
            help: "Tempo após disparar o combo do 1º Pokémon (Tank no 2-2-2 ou Abre no 1,5) até o macro chamar o próximo Pokémon (Secundário, Emprestado ou Meio).",
            tip: "Aumente se o Tank/Abre estiver sendo recolhido antes de soltar a última skill do combo.",
          },
          {
            key: "sleep_after_combo_ms",
            label: "Espera após combo do Secundário / Finalizador",
            input: { min: 0, max: 15000, step: 50, unit: "ms" },
            scope: "Rotações 2-2-2 e 1,5",
            hint: "Aguarda o último combo da dupla/trio antes de liberar a troca.",
            help: "Tempo após o combo do Secundário (2-2-2) ou do Finalizador (1,5) antes de liberar a fase de troca de time. O Lure já volta a funcionar durante esta espera e apertar o botão antes do fim já deixa a troca armada.",
            tip: "Reduza apenas se o último combo terminar bem antes de 3 s e você quiser trocar mais cedo.",
          },
        ],
      },
      {
        title: "Exclusivo da Rotação 1,5",
        subtitle: "Tempos das skills individuais do Pokémon do Meio e da Skill Emprestada.",
        fields: [
          {
            key: "hoenn15_skill_gap_ms",
            label: "Intervalo entre skills do Meio",
            input: { min: 0, max: 5000, step: 25, unit: "ms" },
            scope: "Só Rotação 1,5",
            hint: "Tempo entre cada skill individual da Parte 1 e Parte 2.",
            help: "Intervalo (ms) entre cada tecla de skill lançada pelo Pokémon do Meio na Parte 1 e na Parte 2, e também após Medicine na entrada do Meio (quando ligada).",
            tip: "Aumente se alguma skill da Parte 1 ou Parte 2 estiver falhando por sair rápido demais.",
          },
          {
            key: "hoenn15_sleep_after_part1_ms",
            label: "Espera após Parte 1 do Meio",
            input: { min: 0, max: 15000, step: 50, unit: "ms" },
            scope: "Só Rotação 1,5",
            hint: "Aguarda a Parte 1 concluir antes de Poção/FullDef.",
            help: "Tempo após a última skill da Parte 1 do Meio até o macro enviar Poção/FullDef e liberar a fase da Parte 2.",
            tip: "Aumente se a última skill da Parte 1 ainda estiver em animação quando a Poção sai.",
          },
          {
            key: "hoenn15_sleep_after_part2_ms",
            label: "Espera após Parte 2 do Meio",
            input: { min: 0, max: 15000, step: 50, unit: "ms" },
            scope: "Só Rotação 1,5",
            hint: "Aguarda a Parte 2 concluir antes de chamar o Finalizador.",
            help: "Tempo após a última skill (ou Auto Combo) da Parte 2 do Meio até o macro chamar a Skill Emprestada da Parte 2 (se houver) ou o Finalizador.",
            tip: "Aumente se o Meio estiver sendo recolhido antes de terminar a última skill da Parte 2.",
          },
          {
            key: "hoenn15_guest_sleep_after_ms",
            label: "Espera após Skill Emprestada",
            input: { min: 0, max: 15000, step: 50, unit: "ms" },
            scope: "Só Rotação 1,5",
            hint: "Aguarda a skill do Pokémon emprestado antes de trocar.",
            help: "Tempo após o Pokémon emprestado do outro time lançar a skill dele até o macro chamar o Meio (Parte 1) ou o Finalizador (Parte 2).",
            tip: "Aumente se a skill emprestada estiver sendo cortada ao chamar o próximo Pokémon.",
          },
        ],
      },
    ],
  },
  fisica: {
    description:
      "Parâmetros matemáticos do servidor, margens do planejador discreto e Ritmo Adaptativo (P50).",
    badge: "Rotações 2-2-2 e 1,5",
    warning:
      "Estes valores afetam apenas o cálculo do Timer (não atrasam nenhuma tecla). Só altere se a mecânica do servidor mudar ou para ajuste fino avançado.",
    sections: [
      {
        title: "Física do servidor (como o jogo conta o cooldown)",
        subtitle: "Usados apenas no cálculo interno do Timer — não atrasam nenhuma tecla.",
        fields: [
          {
            key: "cast_latency_ms",
            label: "Atraso do servidor ao iniciar CD",
            input: { min: 0, max: 5000, step: 25, unit: "ms" },
            scope: "Só cálculo do Timer",
            hint: "Tempo entre apertar o combo e o CD começar a descer.",
            help: "Apenas cálculo do Timer. Atraso médio entre o envio do comando de combo e o servidor efetivamente iniciar a contagem do cooldown.",
            tip: "Mantenha 250 ms a menos que seu ping seja muito alto e o verde libere consistentemente cedo.",
          },
          {
            key: "exit_latency_ms",
            label: "CD congelado ao sair da Ball",
            input: { min: 0, max: 5000, step: 50, unit: "ms" },
            scope: "Só cálculo do Timer",
            hint: "Tempo de abertura da Ball em que o CD fica parado.",
            help: "Apenas cálculo do Timer (não muda nenhum sleep do macro). No servidor, durante a animação de saída da Pokébola o cooldown permanece congelado por este tempo.",
            tip: "Calibrado em 1100 ms para o servidor atual. Só altere se o servidor mudar a velocidade de saída da Ball.",
          },
          {
            key: "ball_entry_latency_ms",
            label: "Atraso ao recolher para a Ball",
            input: { min: 0, max: 5000, step: 25, unit: "ms" },
            scope: "Só cálculo do Timer",
            hint: "Tempo após recolher até iniciar a contagem na Ball.",
            help: "Apenas cálculo do Timer. Pequeno atraso entre recolher o Pokémon para a Pokébola e o servidor iniciar a contagem dos blocos de recuperação dentro da Ball.",
          },
          {
            key: "in_ball_block_ms",
            label: "Bloco de recuperação na Ball",
            input: { min: 500, max: 10000, step: 100, unit: "ms" },
            scope: "Só cálculo do Timer",
            hint: "Duração do bloco inteiro na Ball a 0,5x (servidor: 2000 ms).",
            help: "No servidor, dentro da Pokébola o cooldown só desce em blocos inteiros de 2 s (creditando 1 s de CD por bloco completo; frações incompletas são perdidas ao puxar antes).",
            tip: "Só mude se a mecânica de cooldown dentro da Pokébola mudar no servidor.",
          },
        ],
      },
      {
        title: "Margens de segurança do planejador",
        subtitle: "Folgas usadas pelo planejador discreto para nunca chegar no combo com skill em CD.",
        fields: [
          {
            key: "combo_preparation_ms",
            label: "Tempo de preparo estimado no plano",
            input: { min: 0, max: 5000, step: 5, unit: "ms" },
            scope: "Só cálculo do Timer",
            hint: "Estimativa de preparo usada ao montar a volta teórica.",
            help: "Apenas planejamento do Timer (não atrasa teclas). Estima quanto tempo o preparo antes do Combo consome ao montar o plano da volta. O planejador sempre respeita no mínimo o piso físico real das teclas ligadas (Pokestop/Medicine).",
          },
          {
            key: "planner_out_reserve_ms",
            label: "Margem de segurança fora da Ball",
            input: { min: 0, max: 5000, step: 25, unit: "ms" },
            scope: "Só cálculo do Timer",
            hint: "Folga extra de CD mantida fora da Pokébola no plano.",
            help: "Folga de cooldown que o planejador mantém fora da Pokébola para absorver pequenas variações de ping ou clique, evitando chegar no combo com skill ainda em CD.",
            tip: "Aumente (ex.: 400–500 ms) se houver variação de conexão durante o farm.",
          },
          {
            key: "planner_ball_reserve_ms",
            label: "Margem antes da virada do bloco na Ball",
            input: { min: 0, max: 5000, step: 25, unit: "ms" },
            scope: "Só cálculo do Timer",
            hint: "Distância segura da fronteira do bloco de 2 s na Ball.",
            help: "Distância mínima de segurança antes da virada de cada bloco de 2 s na Pokébola. Evita chamar o Pokémon 100 ms cedo demais e perder 1 segundo inteiro de recuperação de CD.",
            tip: "Padrão 500 ms protege bem contra jitter de rede.",
          },
          {
            key: "cooldown_margin_ms",
            label: "Folga extra antes do sinal verde",
            input: { min: 0, max: 5000, step: 25, unit: "ms" },
            scope: "Só cálculo do Timer",
            hint: "Tempo extra opcional após o CD estimado zerar (0 = exato).",
            help: "Tempo adicional fixo somado depois que o cooldown estimado já zerou. Com 0 ms o verde libera no exato instante calculado.",
            tip: "Use apenas se, mesmo com as margens acima, alguma skill ainda faltar uma fração de segundo.",
          },
        ],
      },
      {
        title: "Ritmo Adaptativo (P50)",
        subtitle: "Controla a janela e a velocidade com que o macro acompanha o ritmo real do respawn.",
        fields: [
          {
            key: "adaptive_window_laps",
            label: "Voltas analisadas pelo Ritmo Adaptativo",
            input: { min: 3, max: 30, step: 1, unit: "voltas" },
            scope: "Rotações 2-2-2 e 1,5",
            hint: "Quantidade de voltas recentes usadas na mediana (P50).",
            help: "Quantas voltas recentes entram no cálculo da mediana (P50) do seu respawn (pausas longas acima de 135% e voltas muito curtas abaixo de 50% são descartadas automaticamente).",
            tip: "Janela menor (ex.: 5) reage mais rápido a mudanças de respawn; maior (ex.: 12) fica mais estável.",
          },
          {
            key: "adaptive_min_samples",
            label: "Voltas mínimas para começar a adaptar",
            input: { min: 1, max: 30, step: 1, unit: "voltas" },
            scope: "Rotações 2-2-2 e 1,5",
            hint: "Mínimo de voltas válidas antes de ajustar as trocas.",
            help: "Quantas voltas completas e válidas o macro precisa observar antes de o Ritmo Adaptativo começar a ajustar os tempos de troca (nunca maior que o número de voltas analisadas).",
          },
          {
            key: "adaptive_up_smoothing_pct",
            label: "Velocidade ao desacelerar o ritmo (%)",
            input: { min: 0, max: 100, step: 5, unit: "%" },
            scope: "Rotações 2-2-2 e 1,5",
            hint: "Fração aplicada por volta quando o respawn fica mais lento.",
            help: "Quando o respawn fica mais lento (voltas mais longas), define quanto desse aumento é aplicado por volta (50% = ajusta pela metade, evitando pulos bruscos). Quando o respawn acelera, o macro reage imediatamente (100%).",
          },
        ],
      },
    ],
  },
};
